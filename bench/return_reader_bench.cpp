// Reads a generated return report whose product description holds "</" over
// and over, at two sizes (0.4 MB and four times that), and prints both read
// times and their ratio: a reader in linear time gives about 4.
//
//   return-reader [FOLDER]   files in a new folder below FOLDER (default /tmp)

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/list_model.h"
#include "transfer/invoice/return_reader.h"

namespace {

using namespace kavrel;
using Seconds = std::chrono::duration<double>;

std::string field(const std::string& name, const std::string& value) {
    return "<FormattedReportObject FieldName=\"" + name + "\"><FormattedValue>" + value +
           "</FormattedValue><Value>x</Value></FormattedReportObject>\r\n";
}

// A report of one document whose description field is `bytes` long, all "</".
std::string report(std::size_t bytes) {
    std::string text =
        "<?xml version=\"1.0\"?>\r\n<FormattedReport>\r\n"
        "<FormattedReportObject><TextValue>Kod:  120.01.005  Bayi Ticari \xDCnvan\xFD:  B\xDC"
        "FE"
        "</TextValue></FormattedReportObject>\r\n";
    std::string many;
    many.reserve(bytes);
    while (many.size() + 2 <= bytes) many += "</";
    text += field("{Product.ProductCode}", "U100");
    text += field("{Product.ProductDescription}", many);
    text += field("{Product.Quantity}", "12");
    text += field("{Product.Amount}", "57,60");
    text += field("Sum ({Product.Amount}, {Customer.CustomerCode})", "57,60");
    return text + "</FormattedReport>\r\n";
}

double readSeconds(const std::string& path, std::size_t& rows) {
    ListModel l1(std::vector<std::string>(18));
    std::vector<ReturnLine> lines;
    ReturnReadResult result;
    const auto start = std::chrono::steady_clock::now();
    const Status s = readReturnReport(path, 0, "05.03.2024", l1, lines, result);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start).count();
    if (!s) std::fprintf(stderr, "%s\n", s.message().c_str());
    rows = lines.size();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path base = argc > 1 ? argv[1] : "/tmp";
    const auto dir = base / ("kavrel-return-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    double times[2] = {};
    const std::size_t sizes[2] = {400 * 1000, 1600 * 1000};
    for (int i = 0; i < 2; ++i) {
        const std::string path = (dir / ("iade" + std::to_string(i) + ".vyk")).string();
        std::ofstream(path, std::ios::binary) << report(sizes[i]);
        const auto fileSize = std::filesystem::file_size(path);
        std::size_t rows = 0;
        readSeconds(path, rows);  // warm the page cache
        times[i] = readSeconds(path, rows);
        std::printf("field of %zu bytes of \"</\" (file %.2f MB): read in %.4f s, %zu line(s)\n", sizes[i],
                    static_cast<double>(fileSize) / 1e6, times[i], rows);
    }
    std::printf("ratio 1.6 MB / 0.4 MB: %.2f (linear: about 4)\n", times[1] / times[0]);
    std::filesystem::remove_all(dir);
    return 0;
}
