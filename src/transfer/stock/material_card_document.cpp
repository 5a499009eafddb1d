/*
 * Turns the rows of the material list into one ITEMS document of Logo material cards. The card
 * text kCard is built once at program start from a fixed template, with the GL_LINKS block from
 * glLinks spliced in, and it names fifteen placeholder words. writeMaterialCards opens the writer
 * with kHeader and then fills the template once per row. Each fill uses that row's cells, the
 * shared unit set and special codes, and the clock's time. The writer adds each filled card as a
 * record and closes with the ITEMS footer, while materialListHeaders gives the stock screen its
 * column titles.
 */
#include "transfer/stock/material_card_document.h"

#include <array>

#include "common/date_text.h"
#include "common/xml_document.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

// Material-card documents have always carried a bare LF after the
// declaration; kept so a new file compares equal with the earlier ones.
constexpr std::string_view kHeader = "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<ITEMS>\r\n";

// The account link kinds every card is created with.
constexpr int kGlLinkTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12, 13,
                                14, 15, 16, 17, 18, 95, 96, 99, 135, 136, 137, 143};

// Builds the GL_LINKS block with one GL_LINK per entry of kGlLinkTypes, in the array's order:
// twenty-five links, from INFO_TYPE 1 to 143. It runs once, while kCard's template text is put
// together, so every card carries the same block.
std::string glLinks() {
    std::string text = "    <GL_LINKS>\r\n";
    for (int type : kGlLinkTypes)
        text +=
            "      <GL_LINK>\r\n"
            "        <INFO_TYPE>" +
            std::to_string(type) +
            "</INFO_TYPE>\r\n"
            "      </GL_LINK>\r\n";
    return text + "    </GL_LINKS>\r\n";
}

// Placeholder words of the card template, and writeMaterialCards gives a value for each of them. A
// word may stand more than once in the text: kdv fills VAT, SELVAT, RETURNVAT, SELPRVAT and
// RETURNPRVAT, so all five carry the row's one VAT rate.
constexpr std::array<TemplateWord, 15> kCardWords = {{
    {"tarih"},
    {"saat"},
    {"dakika"},
    {"saniye"},
    {"stokkod"},
    {"stokadi"},
    {"birimset"},
    {"kdv"},
    {"birimkod"},
    {"stokozkod"},
    {"malsnfozko1"},
    {"malsnfozko2"},
    {"malsnfozko3"},
    {"malsnfozko4"},
    {"carpan"},
}};

// Built when the program starts, so a fault in the template stops it there.
const NamedTemplate<kCardWords> kCard("malzeme kartı",
                                      "  <ITEM DBOP=\"INS\" >\r\n"
                                      "    <CARD_TYPE>1</CARD_TYPE>\r\n"
                                      "    <CODE>stokkod</CODE>\r\n"
                                      "    <NAME>stokadi</NAME>\r\n"
                                      "\t<AUXIL_CODE>stokozkod</AUXIL_CODE>\r\n"
                                      "    <USEF_PURCHASING>1</USEF_PURCHASING>\r\n"
                                      "    <USEF_SALES>1</USEF_SALES>\r\n"
                                      "    <USEF_MM>1</USEF_MM>\r\n"
                                      "    <VAT>kdv</VAT>\r\n"
                                      "    <AUTOINCSL>1</AUTOINCSL>\r\n"
                                      "    <LOTS_DIVISIBLE>1</LOTS_DIVISIBLE>\r\n"
                                      "    <UNITSET_CODE>birimset</UNITSET_CODE>\r\n"
                                      "    <CREATED_BY>1</CREATED_BY>\r\n"
                                      "    <DATE_CREATED>tarih</DATE_CREATED>\r\n"
                                      "    <HOUR_CREATED>saat</HOUR_CREATED>\r\n"
                                      "    <MIN_CREATED>dakika</MIN_CREATED>\r\n"
                                      "    <SEC_CREATED>saniye</SEC_CREATED>\r\n"
                                      "    <DATA_REFERENCE>2</DATA_REFERENCE>\r\n"
                                      "    <DIST_LOT_UNITS>1</DIST_LOT_UNITS>\r\n"
                                      "    <COMB_LOT_UNITS>1</COMB_LOT_UNITS>\r\n"
                                      "    <FACTORY_PARAMS>\r\n"
                                      "      <FACTORY_PARAM>\r\n"
                                      "      </FACTORY_PARAM>\r\n"
                                      "    </FACTORY_PARAMS>\r\n"
                                      "    <WH_PARAMS>\r\n"
                                      "      <WH_PARAM>\r\n"
                                      "      </WH_PARAM>\r\n"
                                      "    </WH_PARAMS>\r\n"
                                      "    <CHARACTERISTICS>\r\n"
                                      "    </CHARACTERISTICS>\r\n"
                                      "    <DOMINANT_CLASSES>\r\n"
                                      "    </DOMINANT_CLASSES>\r\n"
                                      "    <UNITS>\r\n"
                                      "       <UNIT>\r\n"
                                      "        <UNIT_CODE>birimkod</UNIT_CODE>\r\n"
                                      "        <USEF_MTRLCLASS>1</USEF_MTRLCLASS>\r\n"
                                      "        <USEF_PURCHCLAS>1</USEF_PURCHCLAS>\r\n"
                                      "        <USEF_SALESCLAS>1</USEF_SALESCLAS>\r\n"
                                      "        <CONV_FACT1>1</CONV_FACT1>\r\n"
                                      "        <CONV_FACT2>carpan</CONV_FACT2>\r\n"
                                      "        <DATA_REFERENCE>2</DATA_REFERENCE>\r\n"
                                      "        <BARCODE_LIST>\r\n"
                                      "        </BARCODE_LIST>\r\n"
                                      "      </UNIT>\r\n"
                                      "    </UNITS>\r\n" +
                                          glLinks() +
                                          "    <SUPPLIERS>\r\n"
                                          "      <SUPPLIER>\r\n"
                                          "        <PACKET_CODE></PACKET_CODE>\r\n"
                                          "        <UNIT_CODE></UNIT_CODE>\r\n"
                                          "        <UNITSET_CODE></UNITSET_CODE>\r\n"
                                          "      </SUPPLIER>\r\n"
                                          "    </SUPPLIERS>\r\n"
                                          "    <EXT_ACC_FLAGS>3</EXT_ACC_FLAGS>\r\n"
                                          "    <PACKET>0</PACKET>\r\n"
                                          "    <SELVAT>kdv</SELVAT>\r\n"
                                          "    <RETURNVAT>kdv</RETURNVAT>\r\n"
                                          "    <SELPRVAT>kdv</SELPRVAT>\r\n"
                                          "    <RETURNPRVAT>kdv</RETURNPRVAT>\r\n"
                                          "    <EXTCRD_FLAGS>63</EXTCRD_FLAGS>\r\n"
                                          "    <GENIUSFLDSLIST>\r\n"
                                          "    </GENIUSFLDSLIST>\r\n"
                                          "    <DEFNFLDSLIST>\r\n"
                                          "    </DEFNFLDSLIST>\r\n"
                                          "    <ORGLOGOID></ORGLOGOID>\r\n"
                                          "\t<AUXIL_CODE2>malsnfozko1</AUXIL_CODE2>\r\n"
                                          "    <AUXIL_CODE3>malsnfozko2</AUXIL_CODE3>\r\n"
                                          "    <AUXIL_CODE4>malsnfozko3</AUXIL_CODE4>\r\n"
                                          "    <AUXIL_CODE5>malsnfozko4</AUXIL_CODE5>\r\n"
                                          "    <CODE_CHANGED></CODE_CHANGED>\r\n"
                                          "  </ITEM>\r\n"
                                          "  ");

}  // namespace

// Column titles placed by column index; columnHeaders is given kCount, so the list has six titled
// columns, from Sıra at kNumber to Kdv at kVatRate.
std::vector<std::string> materialListHeaders() {
    namespace col = material_column;
    return columnHeaders(col::kCount, {{col::kNumber, "Sıra"},
                                       {col::kCode, "Malzeme Kodu"},
                                       {col::kDescription, "Açıklama"},
                                       {col::kUnit, "Birim"},
                                       {col::kFactor, "Birim Çarpanı"},
                                       {col::kVatRate, "Kdv"}});
}

// Only the exact text "0.000" becomes "1"; "0", "0.00" or an empty factor pass through unchanged.
// Since parseStockLine removes every blank from the factor, a field written " 0.000" in the file
// also arrives here as "0.000".
std::string conversionFactor(std::string_view factor) {
    return factor == "0.000" ? std::string("1") : std::string(factor);
}

Status writeMaterialCards(const std::string& path, const ListModel& materials, const MaterialCardCodes& codes,
                          const Clock& clock, ProgressRun& progress) {
    XmlDocumentWriter writer(path, DocumentStyle::RecordArray, WriteForm::W1);
    // The header goes in before any card; if it fails, no card is attempted and the writer's
    // status is returned as it is.
    if (Status s = writer.begin(kHeader); !s) return s;
    std::string record;
    for (std::size_t i = 0; i < materials.rowCount(); ++i) {
        // Steps run from 1 to rowCount, so the last step equals the total that the stock screen
        // gives its ProgressRun, which is the list's row count.
        progress.step(static_cast<long long>(i + 1));
        // The clock is read once per card, so each card's DATE_CREATED and time fields record when
        // that card was filled. Hour, minute and second go in through std::to_string without
        // padding: 9:05:03 gives saat "9", dakika "5", saniye "3".
        const DateTime now = clock.now();
        // One buffer serves every card and keeps its storage between rows; it is emptied before
        // each fill.
        record.clear();
        // The unit set and the five special codes are the same for every card. specialCodes[0]
        // fills AUXIL_CODE, and indexes 1 to 4 fill AUXIL_CODE2 to AUXIL_CODE5. The VAT rate cell
        // goes in as it stands, so " 8" keeps its blank.
        kCard.fillInto(record, {{"tarih", dottedDate(now)},
                                {"saat", std::to_string(now.hour)},
                                {"dakika", std::to_string(now.minute)},
                                {"saniye", std::to_string(now.second)},
                                {"stokkod", materials.cell(i, material_column::kCode)},
                                {"stokadi", materials.cell(i, material_column::kDescription)},
                                {"birimset", codes.unitSet},
                                {"kdv", materials.cell(i, material_column::kVatRate)},
                                {"birimkod", materials.cell(i, material_column::kUnit)},
                                {"stokozkod", codes.specialCodes[0]},
                                {"malsnfozko1", codes.specialCodes[1]},
                                {"malsnfozko2", codes.specialCodes[2]},
                                {"malsnfozko3", codes.specialCodes[3]},
                                {"malsnfozko4", codes.specialCodes[4]},
                                {"carpan", conversionFactor(materials.cell(i, material_column::kFactor))}});
        // A failed record ends the write at once and its status is returned; finish is then not
        // called.
        if (Status s = writer.addRecord(record); !s) return s;
    }
    // Reached only after every row was added; the footer is the one xmlFooter makes for ITEMS.
    return writer.finish(xmlFooter("ITEMS"));
}

}  // namespace kavrel
