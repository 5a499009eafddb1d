/*
 * Reads a return report into the document list l1 and the product lines iadekalemi, one text line
 * at a time, matching each line against fixed marks. A header line opens a document under the next
 * counter number, a code line opens a product, and description, quantity and amount lines fill
 * that product; the amount gives the unit price. Problems are collected with their line numbers,
 * and at the end every document that had one is removed from both lists. iadefisnoal supplies the
 * starting counter, and ReturnWorkFile makes the converted copy that the reader opens.
 */
#include "transfer/invoice/return_reader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <unistd.h>

#include "common/charset_copy.h"
#include "common/counter_file.h"
#include "common/number_text.h"
#include "common/state_file.h"
#include "common/text_encoding.h"
#include "common/text_helpers.h"
#include "common/text_lines.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace doc = invoice_column;
namespace rline = return_line_column;

// Marks no current document or product: the largest size_t, never a row index.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

constexpr std::string_view kHeaderMark = "Kod:";
constexpr std::string_view kTotalMark = "Sum ({Product.Amount}, {Customer.CustomerCode})";
constexpr std::string_view kCodeMark = "{Product.ProductCode}";
constexpr std::string_view kDescriptionMark = "{Product.ProductDescription}";
// Unlike the code and description marks, these two need the field name to be followed directly by
// the FormattedValue opening.
constexpr std::string_view kQuantityMark = "{Product.Quantity}\"><FormattedValue>";
constexpr std::string_view kAmountMark = "{Product.Amount}\"><FormattedValue>";

bool containsAnyCase(std::string_view text, std::string_view part) {
    // Folds only ASCII A to Z, which is enough since every mark is ASCII.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Built into a new text in one pass: replacing in place would move the rest
// of the text at every hit, and a field of many "</" would take quadratic time.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // Example: "a</b</c" with "</" replaced by "" appends "a", then "b", then the tail "c", giving
    // "abc".
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        result.append(text.substr(start, at - start));
        result.append(to);
        start = at + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// The text after the first `cut` up to the next one or the end of the line.
std::optional<std::string> between(std::string_view line, std::string_view cut) {
    const auto start = line.find(cut);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(start + cut.size());
    return std::string(rest.substr(0, rest.find(cut)));
}

std::optional<std::string> fieldValue(std::string_view line) {
    auto value = between(line, "FormattedValue>");
    // Example: "<FormattedValue>12,5</FormattedValue>" gives "12,5</" from between, because the
    // second cut sits inside the closing tag. Dropping "</" then leaves "12,5".
    if (value) value = replaceAll(*value, "</", "");
    return value;
}

// "Kod: CODE Bayi Ticari Ünvanı: TITLE</": pieces between double blanks.
bool cutHeader(const std::string& text, std::string& code, std::string& title) {
    // Example: "Kod: 123  Bayi Ticari Ünvanı: ABC</" becomes "  123   ABC " and splits into "",
    // "123" and " ABC ", so the code is "123" and the title is "ABC". A title holding a double
    // blank keeps only its first part.
    std::string s = replaceAll(replaceAll(replaceAll(text, "Kod:", " "), "Bayi Ticari Ünvanı:", " "), "</", " ");
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = s.find("  "); at != std::string::npos; at = s.find("  ", from)) {
        pieces.push_back(s.substr(from, at - from));
        from = at + 2;
    }
    pieces.push_back(s.substr(from));
    if (pieces.size() < 3) return false;
    code = trimBlanks(pieces[1]);
    title = trimBlanks(pieces[2]);
    return true;
}

class Reading {
public:
    // The counter starts at the given value, and each good header raises it before numbering, so
    // the first document gets counter + 1.
    Reading(std::int64_t counter, const std::string& today, ListModel& l1, std::vector<ReturnLine>& lines,
            ReturnReadResult& result)
        : today_(today), l1_(l1), lines_(lines), result_(result) {
        result_.counter = counter;
    }

    void line(std::string_view text, std::uint64_t number) {
        number_ = number;
        // The checks are separate ifs, so a line with several marks is handled for each. The
        // header comes first, so values on the same line go to the new document.
        if (containsAnyCase(text, kHeaderMark)) header(text);
        if (containsAnyCase(text, kTotalMark)) withValue(text, false, [&](const std::string& v) { total(v); });
        if (containsAnyCase(text, kCodeMark)) withValue(text, false, [&](const std::string& v) { product(v); });
        if (containsAnyCase(text, kDescriptionMark))
            withValue(text, true, [&](const std::string& v) { lines_[line_].description = trimBlanks(v); });
        if (containsAnyCase(text, kQuantityMark)) withValue(text, true, [&](const std::string& v) { quantity(v); });
        if (containsAnyCase(text, kAmountMark)) withValue(text, true, [&](const std::string& v) { amount(v); });
    }

    void end() {
        endProduct();
        // Stable sort by line, because a missing amount is recorded only when the next product or
        // header arrives, after problems from later lines. Equal lines keep their order.
        std::stable_sort(result_.problems.begin(), result_.problems.end(),
                         [](const ReadProblem& a, const ReadProblem& b) { return a.line < b.line; });
        if (leftOut_.empty()) return;
        // Documents are removed by return number, which every line also carries, so both lists
        // lose the same documents. The counter is not taken back for them.
        l1_.removeRowsWhere([&](std::size_t row) { return leftOut_.count(l1_.cell(row, doc::kNumber)) != 0; });
        std::erase_if(lines_, [&](const ReturnLine& l) { return leftOut_.count(l.document) != 0; });
    }

private:
    void header(std::string_view text) {
        // endProduct runs first, so a product without an amount marks its own document before
        // document_ changes.
        endProduct();
        // Reset before parsing, so after a bad header the following values are reported as coming
        // before a header and leave no earlier document out.
        document_ = kNone;
        line_ = kNone;
        const auto value = between(text, "TextValue>");
        std::string code, title;
        if (!value) return problem("başlık satırında \"TextValue>\" yok");
        if (!cutHeader(*value, code, title)) return problem("başlıktan bayi kodu ve unvanı ayrılamadı");
        ++result_.counter;
        // Example: a starting counter of 41 numbers this document 42, written with the ten-digit
        // zero pattern and used as both number and document number.
        const std::string returnNumber = formatNumber(static_cast<double>(result_.counter), "0000000000");
        std::vector<std::string> cells(doc::kCount);
        cells[doc::kCustomerCode] = code;
        cells[doc::kCustomerName] = title;
        cells[doc::kNumber] = returnNumber;
        cells[doc::kDocumentNumber] = returnNumber;
        cells[doc::kDate] = today_;
        document_ = l1_.addRow(std::move(cells));
    }

    template <typename Use>
    void withValue(std::string_view text, bool needsProduct, Use use) {
        const auto value = fieldValue(text);
        // Message priority: no document comes first, then no product, then no FormattedValue.
        if (document_ == kNone) return problem("belge başlığından önce gelen değer");
        if (needsProduct && line_ == kNone) return problem("ürün kodundan önce gelen değer");
        if (!value) return problem("değer satırında \"FormattedValue>\" yok");
        use(*value);
    }

    // A later total line for the same document overwrites the earlier one.
    void total(const std::string& value) { l1_.setCell(document_, doc::kTotal, value); }

    void product(const std::string& value) {
        endProduct();
        ReturnLine line;
        // The line keeps its document's return number, the key that end() removes by.
        line.document = l1_.cell(document_, doc::kNumber);
        line.productCode = trimBlanks(value);
        lines_.push_back(std::move(line));
        line_ = lines_.size() - 1;
        productLine_ = number_;
        // Reset so that the previous product's amount or quantity cannot carry over.
        priced_ = false;
        quantity_.reset();
    }

    // A product without an amount line has no unit price to be written with.
    void endProduct() {
        // priced_ is set even by an amount that fails to parse, so a bad amount gives one problem
        // rather than two.
        if (line_ != kNone && !priced_)
            problemAt(productLine_, fieldProblem("tutarı olmayan ürün", lines_[line_].productCode));
        line_ = kNone;
    }

    void quantity(const std::string& value) {
        lines_[line_].quantity = trimBlanks(value);
        // The text is kept even when it does not parse. quantity_ then stays empty, and a later
        // amount also reports the missing quantity.
        quantity_ = parseNumber(value);
        if (!quantity_) problem(fieldProblem("Miktar", value));
    }

    void amount(const std::string& value) {
        priced_ = true;
        const auto number = parseNumber(value);
        if (!number) return problem(fieldProblem("Tutar", value));
        if (!quantity_ || *quantity_ == 0) return problem("miktarı olmayan ya da sıfır olan ürünün tutarı");
        // Example: an amount of 25 over a quantity of 4 gives 6.25, written with the pattern
        // #.0000.
        lines_[line_].unitPrice = formatNumber(*number / *quantity_, "#.0000");
        lines_[line_].amount = trimBlanks(value);
    }

    // The document the line belongs to, if any, is left out.
    void problem(const std::string& text) { problemAt(number_, text); }

    void problemAt(std::uint64_t line, const std::string& text) {
        result_.problems.push_back({line, text});
        // Only the return number is recorded here. Rows are removed in end(), so document_ and
        // line_ stay valid row indexes while reading.
        if (document_ != kNone) leftOut_.insert(l1_.cell(document_, doc::kNumber));
    }

    const std::string& today_;
    ListModel& l1_;
    std::vector<ReturnLine>& lines_;
    ReturnReadResult& result_;
    std::size_t document_ = kNone;  // row of l1 of the current document
    std::size_t line_ = kNone;      // row of iadekalemi of its current product
    std::optional<double> quantity_;
    std::uint64_t productLine_ = 0;  // of the current product's code
    bool priced_ = false;            // its amount line was read
    std::uint64_t number_ = 0;
    std::set<std::string> leftOut_;  // return numbers
};

}  // namespace

std::vector<std::string> returnLineRow(const ReturnLine& line) {
    // Cells not set stay empty, and their positions follow return_line_column.
    std::vector<std::string> row(rline::kCount);
    row[rline::kDocument] = line.document;
    row[rline::kProductCode] = line.productCode;
    row[rline::kDescription] = line.description;
    row[rline::kQuantity] = line.quantity;
    row[rline::kUnitPrice] = line.unitPrice;
    row[rline::kAmount] = line.amount;
    return row;
}

Status iadefisnoal(const ProgramFolder& folder, std::int64_t& value, std::string& notice) {
    value = 0;
    notice.clear();
    CounterValue read;
    // The counter is taken from the last line of the return counter file.
    if (Status s = readCounterFile(folder, kReturnCounterFile, CounterLine::Last, read); !s) return s;
    value = read.value;
    // A missing file is not a failure. The notice names the path, a file holding "0" is written,
    // and a write failure is appended to the notice instead of being returned.
    if (!read.missing) return Status::ok();
    notice = "İade fiş numarası dosyası bulunamadı: " + folder.file(kReturnCounterFile);
    if (Status s = listedosyasiyaz(folder, kReturnCounterFile, {"0"}); !s) notice += "\r\n" + s.message();
    return Status::ok();
}

ReturnWorkFile::~ReturnWorkFile() {
    // Only convert creates temporary_, and errors while removing it are ignored.
    if (temporary_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(temporary_, ignored);
}

Status ReturnWorkFile::convert(const ProgramFolder& folder, const std::string& report) {
    path_ = folder.file(kReturnWorkFile);
    const Status inFolder = dosyakarakterseti(report, path_);
    // The copy is made in the program folder first. A temporary folder is used only when that
    // fails and the folder cannot be written; a failure in a writable folder is returned as it is.
    if (inFolder || ::access(folder.root().c_str(), W_OK) == 0) return inFolder;
    // A folder of its own, so nobody else can put a file or link in its place.
    std::string dir = (std::filesystem::temp_directory_path() / "kavrel-iade-XXXXXX").string();
    // If no temporary folder can be made, the first failure is returned.
    if (::mkdtemp(dir.data()) == nullptr) return inFolder;
    temporary_ = dir;
    // The destructor removes this folder together with the file.
    path_ = dir + "/" + kReturnWorkFile;
    return dosyakarakterseti(report, path_);
}

Status readReturnReport(const std::string& workFile, std::int64_t counter, const std::string& today, ListModel& l1,
                        std::vector<ReturnLine>& lines, ReturnReadResult& result) {
    ListModel::Batch batch(l1);
    l1.clear();
    lines.clear();
    // Lists and result are reset before the file is opened, so a file that cannot be opened leaves
    // empty lists and the given counter.
    result = ReturnReadResult{};
    result.counter = counter;
    LineReader file;
    if (Status s = file.open(workFile); !s) return s;
    Reading reading(counter, today, l1, lines, result);
    std::string_view line;
    while (file.next(line)) reading.line(decode1254(line), file.lineNumber());
    // A read error returns before end(), so no document is removed and the last product is not
    // checked.
    if (!file.status()) return file.status();
    reading.end();
    return Status::ok();
}

}  // namespace kavrel
