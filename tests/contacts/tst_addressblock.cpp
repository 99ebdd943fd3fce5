/*
 * Compares the whole address block of one contact, blanks included, so any change to a field's
 * width or to a line end shows up.
 */
#include "contacts/AddressBlock.h"

#include "ContactFixtures.h"

#include <QTest>

using namespace quillo;

class TestAddressBlock : public QObject {
    Q_OBJECT
private slots:
    void fourLinesWithTheirPadding();
};

void TestAddressBlock::fourLinesWithTheirPadding() {
    ContactRecord c = test::contact("Abc", "Xyz", "Qrs");
    c.streetName = "1 Main St";
    c.cityName = "Albany";
    c.stateName = "NY";
    c.zipCode = "12207";
    // "Xyz" is padded to 20, "Qrs" to 25, the street to 30 and the zip code to 12; first name,
    // city and state are not padded.
    QCOMPARE(AddressBlock::text(c), "Abc " + QStringLiteral("Xyz").leftJustified(20) + "\r\n" +
                                        QStringLiteral("Qrs").leftJustified(25) + "\r\n" +
                                        QStringLiteral("1 Main St").leftJustified(30) + "  " +
                                        QString(10, u' ') + "\r\n" + "Albany, NY " +
                                        QStringLiteral("12207").leftJustified(12) + "\r\n");
}

QTEST_GUILESS_MAIN(TestAddressBlock)
#include "tst_addressblock.moc"
