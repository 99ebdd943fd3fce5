#!/usr/bin/python3
"""Reads an exported calendar or address book with an independent parser and prints what it
found, one tab-separated line per entry, so a test can compare it with its fixture.

    read_exports.py ics FILE   ->  UID  DTSTART  DTEND  SUMMARY
    read_exports.py vcf FILE   ->  FN  N  ORG  TITLE  ADR  TEL(type=number,...)  NOTE
    read_exports.py vcf-uid FILE  ->  UID  PRODID
Line breaks inside a value are printed as \\n.
"""
import sys


def flat(value):
    return str(value).replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_ics(path):
    import icalendar
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        print("\t".join(flat(x) for x in (event["UID"], start.isoformat(), end.isoformat(),
                                           event["SUMMARY"])))


def read_vcf(path):
    import vobject
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    for card in vobject.readComponents(text):
        def one(name):
            return card.contents[name][0].value if name in card.contents else ""
        n = card.n.value
        name = ";".join([n.family, n.given])
        org = one("org")
        org = ";".join(org) if isinstance(org, list) else org
        adr = ""
        if "adr" in card.contents:
            a = card.adr.value
            adr = ";".join([a.box, a.extended, a.street, a.city, a.region, a.code, a.country])
        tels = []
        for tel in card.contents.get("tel", []):
            types = ",".join(t.lower() for t in tel.params.get("TYPE", []))
            tels.append("%s=%s" % (types, tel.value))
        print("\t".join(flat(x) for x in (card.fn.value, name, org, one("title"), adr, "|".join(tels),
                                           one("note"))))


def read_vcf_uids(path):
    import vobject
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    for card in vobject.readComponents(text):
        print("\t".join(flat(x) for x in (card.uid.value, card.prodid.value)))


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    {"ics": read_ics, "vcf": read_vcf, "vcf-uid": read_vcf_uids}[kind](path)
