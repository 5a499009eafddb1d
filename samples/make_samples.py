#!/usr/bin/env python3
"""Makes the sample files of this folder: something to try the program on at
once, and inputs the README examples and their test run on.

    python3 samples/make_samples.py

Python 3 standard library only. It rewrites every file it makes, in this
folder whatever the current folder is; the results are committed.

  fatura.bif        distributor invoice file: five invoices of one small
                    distributor (cash, credit, half cash, none), Windows-1254
  iade.xml          return report: two return documents, UTF-8
  musteri.txt       customer list, Windows-1254, fixed width
  musteri-utf8.txt  the same list as a UTF-8 export (the program converts it)
  stok.txt          stock list, Windows-1254, fixed width
  tahsilat.xlsx     collection workbook, sheet "Tahsilat"
  program/          a program folder: data.dbs (companies, VAT ledger codes,
                    payment plans, unit sets, statuses, salespeople, dealer
                    prices), fatozkod.dbs, stokozkod.dbs and the state files
                    kasa.vyk, bank.vyk, brmset.vyk, kdvmu.vyk, exelsayfano.vyk,
                    kasacariislemno.vyk, iadefisno.vyk

The customers, products and salespeople are the same in every file, so the
invoices find their dealer prices, salespeople and units in program/data.dbs.
The collection workbook is written by the workbook writer of the voucher
test fixtures (tests/fixtures/vouchers/make_workbooks.py).
"""

import datetime
import importlib.util
import os
import sqlite3

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "program")
CRLF = "\r\n"


def write(name, text, encoding, newline=CRLF, folder=HERE):
    data = "".join(line + newline for line in text) if isinstance(text, list) else text
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data.encode(encoding))


# ------------------------------------------------------------ shared facts

# code (8 characters, as the customer list holds it), title
CUSTOMERS = [
    ("12001001", "ÖZTÜRK GIDA, TEKEL VE TİC. LTD. ŞTİ."),
    ("12001002", "KÖŞE BAKKAL - ŞÜKRÜ ÇELİK"),
    ("12001003", "YILDIZ MARKET"),
    ("12001004", "AYDIN BÜFE, ALİ AYDIN"),
    ("12001005", "ÇAĞLAYAN ŞARKÜTERİ"),
    ("12001006", "GÜNEŞ TOPTAN GIDA A.Ş."),
    ("12001007", "İNCİ KURUYEMİŞ"),
    ("12001008", "DOĞAN PASTANESİ"),
]
TITLE = dict(CUSTOMERS)

# code, name, stock-list unit, unit factor, VAT, list price, dealer price
PRODUCTS = [
    ("1001", "ÇİKOLATALI GOFRET 40 GR", "PAKET", "  0.000", "18", "12,50", "11,75"),
    ("1002", "FINDIKLI BİSKÜVİ 150 GR", "PAKET", "  0.000", "18", "18,00", "16,90"),
    ("1003", "MEYVE SUYU 1 LT", "KOLİ", " 12.000", " 8", "22,00", "20,40"),
    ("1004", "TÜRK KAHVESİ 100 GR", "ADET", "  1.000", " 8", "35,00", "32,50"),
    ("1005", "SİYAH ÇAY 1000 GR", "ADET", "  1.000", " 1", "95,00", "88,00"),
    ("1006", "TOZ ŞEKER 5 KG", "ADET", "  1.000", " 1", "120,00", "112,00"),
    ("1007", "KURU KAYISI 250 GR", "PAKET", "  0.000", " 8", "45,00", "41,80"),
    ("1008", "TEREYAĞ 500 GR", "KOLİ", " 24.000", " 8", "80,00", "74,50"),
]
NAME = {p[0]: p[1] for p in PRODUCTS}

# Logo salesperson code, the supplier's salesperson code
SALESPEOPLE = [("005", "S0012"), ("006", "S0013")]


# ------------------------------------------------------------ fixed-width text

def fixed(fields):
    """A line with each value starting at its 1-based position."""
    line = ""
    for position, value in fields:
        line = line.ljust(position - 1) + value
    return line


def right(value, width):
    return value.rjust(width)


def pad(value, width):
    assert len(value) <= width, value
    return value.ljust(width)


def customer_list():
    # 1-2 record mark, 3-10 code, 11-60 title, after 60 the town (not read)
    towns = ["KAYSERİ", "TALAS", "MELİKGAZİ", "KOCASİNAN", "İNCESU", "DEVELİ", "HACILAR", "TALAS"]
    return ["01" + code + pad(title, 50) + town for (code, title), town in zip(CUSTOMERS, towns)]


def stock_list():
    # 1-24 barcode, 25-33 code, 34-78 not read, 79-118 name, 119-124 unit,
    # 125-131 factor, 132 not read, 133-134 VAT
    lines = []
    for code, name, unit, factor, vat, price, _ in PRODUCTS:
        barcode = pad("86900000" + code, 24)
        group = pad("GIDA", 20) + right(price.replace(",", "."), 25)
        lines.append(barcode + pad(code, 9) + group + pad(name, 40) + pad(unit, 6) + factor + " " + vat)
    return lines


# ------------------------------------------------------------ the invoice file

def money(amount):
    return "%.2f" % amount


def header(date, salesperson, customer, number, lines, discount):
    total = sum(quantity * price for _, quantity, price in lines)
    return fixed([(1, "@5"), (5, date), (20, salesperson), (28, customer), (39, TITLE[customer][:41]),
                  (80, number), (96, right(money(total), 12)), (109, right(money(discount), 12)),
                  (135, right(money(total - discount), 12)), (148, "0")])


def product(code, quantity, price):
    return fixed([(1, "@6"), (31, code), (46, NAME[code]), (97, right(money(quantity), 8)),
                  (106, right(money(price), 12)), (124, right(money(quantity * price), 12))])


def collection(cash, rate):
    return fixed([(1, "@8"), (22, cash), (24, right(rate, 8))])


def invoice(date, salesperson, customer, number, lines, discount, paid=None):
    out = [header(date, salesperson, customer, number, lines, discount)]
    out += [product(*line) for line in lines]
    if paid:
        out.append(collection(*paid))
    return out


def distributor_file():
    # A quantity of 10 packs or more is booked in cartons of ten.
    out = [fixed([(1, "@1"), (5, "20261203"), (20, "KAYSERİ BÖLGE DAĞITIM")])]
    out += invoice("20261201", "S0012", "12001001", "A000101",
                   [("1001", 20, 12.50), ("1002", 6, 18.00), ("1003", 10, 22.00)], 28.00, ("0", "100.00"))
    out += invoice("20261201", "S0013", "12001002", "A000102",
                   [("1004", 4, 35.00), ("1005", 30, 95.00)], 90.00, ("1", "100.00"))
    out += invoice("20261202", "S0012", "12001003", "A000103",
                   [("1006", 8, 120.00), ("1001", 5, 12.50)], 22.50, ("0", "50.00"))
    out += invoice("20261202", "S0099", "12001004", "A000104", [("1007", 2, 45.00)], 0.00)
    out += invoice("20261203", "S0013", "12001006", "A000105",
                   [("1008", 10, 80.00), ("1002", 3, 18.00)], 4.00)
    return out


# ------------------------------------------------------------ the return report

def report_field(name, value):
    return ('<FormattedReportObject FieldName="%s"><FormattedValue>%s</FormattedValue><Value>%s</Value>'
            "</FormattedReportObject>" % (name, value, value))


def report_header(customer):
    return ("<FormattedReportObject><TextValue>Kod: %s Bayi Ticari Ünvanı: %s</TextValue>"
            "</FormattedReportObject>" % (customer, TITLE[customer]))


def return_document(customer, lines):
    out = [report_header(customer)]
    total = 0.0
    for code, quantity, amount in lines:
        out += [report_field("{Product.ProductCode}", code),
                report_field("{Product.ProductDescription}", NAME[code]),
                report_field("{Product.Quantity}", str(quantity)),
                report_field("{Product.Amount}", money(amount).replace(".", ","))]
        total += amount
    out.append(report_field("Sum ({Product.Amount}, {Customer.CustomerCode})", money(total).replace(".", ",")))
    return out


def return_report():
    return (['<?xml version="1.0" encoding="UTF-8"?>', "<FormattedReport>"]
            + return_document("12001001", [("1001", 2, 25.00), ("1004", 1, 35.00)])
            + return_document("12001005", [("1006", 1, 120.00)])
            + ["</FormattedReport>"])


# ------------------------------------------------------------ the collection workbook

def load_workbook_writer():
    path = os.path.join(HERE, "..", "tests", "fixtures", "vouchers", "make_workbooks.py")
    spec = importlib.util.spec_from_file_location("make_workbooks", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def collection_workbook():
    books = load_workbook_writer()

    def when(*moment):
        return ("n", books.serial(datetime.datetime(*moment), books.BASE_1900), "datetime")

    # A amount, B receipt number, F customer code, G title, L date; the rest is not read.
    heading = {0: ("s", "TUTAR"), 1: ("s", "MAKBUZ NO"), 5: ("s", "CARİ KODU"), 6: ("s", "UNVANI"),
               11: ("s", "TARİH")}
    paid = [
        (1500.0, "M-2041", "12001001", (2026, 12, 1, 10, 15)),
        (2750.5, "M-2042", "12001002", (2026, 12, 1, 14, 30)),
        (980.25, "M-2043", "12001003", (2026, 12, 2, 9, 0)),
        (450.0, "M-2044", "12001004", (2026, 12, 2, 16, 45)),
        (3200.0, "M-2045", "12001006", (2026, 12, 3, 11, 20)),
        (125.75, "M-2046", "12001007", (2026, 12, 3, 17, 5)),
    ]
    rows = [heading] + [{0: ("n", amount), 1: ("s", receipt), 5: ("s", code), 6: ("s", TITLE[code]),
                         11: when(*moment)} for amount, receipt, code, moment in paid]
    books.write_xlsx(os.path.join(HERE, "tahsilat.xlsx"), False, [("Tahsilat", rows)])


# ------------------------------------------------------------ the program folder

# The tables as the program creates them: inserts give values by position.
DATA_TABLES = [
    "CREATE TABLE yol (id INTEGER PRIMARY KEY, ec TEXT, es TEXT, ef TEXT, xc TEXT, xs TEXT, xf TEXT)",
    "CREATE TABLE firma (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "dkod TEXT, crkod TEXT, alkod TEXT, satkod TEXT)",
    "CREATE TABLE muh (id INTEGER PRIMARY KEY, ind TEXT, kdv TEXT, al TEXT, sat TEXT, ali TEXT, "
    "sati TEXT, alkdv TEXT, satkdv TEXT, alikdv TEXT, satikdv TEXT)",
    "CREATE TABLE kdv (id INTEGER PRIMARY KEY, kdv TEXT)",
    "CREATE TABLE odm (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "dkod TEXT, crkod TEXT, alkod TEXT, satkod TEXT)",
    "CREATE TABLE birim (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "ek1 TEXT, ek2 TEXT, ek3 TEXT, ek4 TEXT)",
    "CREATE TABLE statu (id INTEGER PRIMARY KEY, statu TEXT, var TEXT)",
    "CREATE TABLE per (id INTEGER PRIMARY KEY, kod TEXT, per TEXT)",
    "CREATE TABLE urun (kod TEXT, ack TEXT, fiyat TEXT, bfiyat TEXT)",
]


def ledger(rate, suffix):
    # ind, kdv, al, sat, ali, sati, alkdv, satkdv, alikdv, satikdv
    return ("611." + suffix, rate, "153." + suffix, "600." + suffix, "153." + suffix, "610." + suffix,
            "191." + suffix, "391." + suffix, "391." + suffix, "191." + suffix)


DATA_ROWS = {
    "yol": [(1, "", "", "", "", "", "")],
    "kdv": [(1, "18")],
    # frno, frkod, firma, kaskod, dkod, crkod, alkod, satkod
    "firma": [(None, "1", "001", "MERKEZ", "K01", "0", "", "120", "320"),
              (None, "2", "002", "ŞUBE KAYSERİ", "K02", "1", "", "120", "320")],
    "muh": [(None,) + ledger("18", "18"), (None,) + ledger("8", "08"), (None,) + ledger("1", "01")],
    # the plan code is the part after "<>" of the drop-down item frno<>frkod
    "odm": [(None, "1", "P30", "", "", "", "", "", ""), (None, "2", "P60", "", "", "", "", "", ""),
            (None, "3", "P90", "", "", "", "", "", "")],
    # unit-set code, description, Logo unit code, the supplier's unit code
    "birim": [(None, "05", "Koli ve paket", "KOLI", "KARTON", "", "", "", ""),
              (None, "05", "Koli ve paket", "PK", "PAKET", "", "", "", ""),
              (None, "05", "Adet", "ADET", "ADET", "", "", "", "")],
    "statu": [(None, "Aktif", "1"), (None, "Pasif", "0")],
    "per": [(None, kod, per) for kod, per in SALESPEOPLE],
    "urun": [(code, name, price, dealer) for code, name, _, _, _, price, dealer in PRODUCTS],
}


def database(name, tables, rows):
    path = os.path.join(PROGRAM, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    for sql in tables:
        db.execute(sql)
    for table, values in rows.items():
        for row in values:
            db.execute("INSERT INTO %s VALUES (%s)" % (table, ",".join("?" * len(row))), row)
    db.commit()
    db.close()


def program_folder():
    os.makedirs(PROGRAM, exist_ok=True)
    database("data.dbs", DATA_TABLES, DATA_ROWS)
    database("fatozkod.dbs", ["CREATE TABLE ozkod (id INTEGER PRIMARY KEY, ozkod TEXT)"],
             {"ozkod": [(None, "OZ1"), (None, "KAMPANYA"), (None, "BAYİ")]})
    database("stokozkod.dbs", ["CREATE TABLE ozkod (id INTEGER PRIMARY KEY, ack TEXT, ozkod TEXT)"],
             {"ozkod": [(None, "Koli", "A01"), (None, "Paket", "A02"), (None, "Palet", "B01"),
                        (None, "Şişe", "Ç01"), (None, "Kutu", "D01")]})
    state = {
        "kasa.vyk": ["K01"],
        "bank.vyk": ["102.01"],
        "brmset.vyk": ["05"],
        "kdvmu.vyk": ["3065 sayılı KDV Kanunu 13/a maddesi gereğince KDV'den istisnadır.",
                      "İstisna kapsamındaki teslim", "301"],
        "exelsayfano.vyk": ["Tahsilat"],
        "kasacariislemno.vyk": [" 41 "],
        "iadefisno.vyk": [" 17 "],
    }
    for name, lines in state.items():
        write(name, lines, "cp1254", folder=PROGRAM)


if __name__ == "__main__":
    write("fatura.bif", distributor_file(), "cp1254")
    write("iade.xml", return_report(), "utf-8", newline="\n")
    write("musteri.txt", customer_list(), "cp1254")
    write("musteri-utf8.txt", customer_list(), "utf-8")
    write("stok.txt", stock_list(), "cp1254")
    collection_workbook()
    program_folder()
