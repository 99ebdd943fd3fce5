#pragma once

#include "common/FileResult.h"
#include "contacts/ContactRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace quillo {

// vCard text (versions 2.1, 3.0 and 4.0) made into contact records: N, TITLE, ORG, ADR, TEL by
// its type (work, fax, home; any other the tracker's "Other"), NOTE into the first quick fact.
// Each field is cut to its width in the record and a character the record's code page cannot
// hold becomes '?'; both are counted.
class VcfImport {
public:
    struct Card {
        ContactRecord record;
        QString name; // for messages: the card's FN, or its name as read
    };
    struct Cards {
        bool vcard = false; // the text held a card at all
        QList<Card> cards;
        qint64 fieldsCut = 0;
        qint64 fieldsReplaced = 0; // fields in which a character became '?'
    };
    static Cards read(QByteArrayView text);

    struct Report {
        FileResult status;
        qint64 added = 0;
        qint64 alreadyThere = 0;
        QStringList skipped; // one line for each card without first and last name
        QString summaryLine(const Cards& cards) const;
    };
    // Adds each card through the tracker's add, unless a contact of the same first name, last name
    // and company is stored already; a card without first and last name is refused as the tracker
    // refuses it.
    static Report add(const Cards& cards);
};

} // namespace quillo
