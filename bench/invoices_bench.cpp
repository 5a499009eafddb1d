// Reads a generated distributor file of N invoices with 10 lines each into
// the invoice screen and saves every invoice, then prints the read and save
// times, the output size, the ratio of the whole run to a plain copy of the
// same input and output byte counts, and the peak memory so far.
//
//   invoices [--keep] [N [FOLDER]]
//       N invoices (default: 20000, then 40000 in the same run, so the two
//       ratios come from the same machine state), files in a new folder
//       below FOLDER (default /tmp). --keep saves with a fixed clock and
//       leaves the folder in place, so the documents can be compared byte for
//       byte between builds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "common/clock.h"
#include "common/text_encoding.h"
#include "common/ui_port.h"
#include "settings/settings_db.h"
#include "settings/settings_schema.h"
#include "transfer/invoice/fatura_ekrani.h"

namespace {

using namespace kavrel;
using Seconds = std::chrono::duration<double>;

constexpr int kLinesPerInvoice = 10;
constexpr int kProducts = 500;

// Answers the open dialog with the generated file and stays silent.
class QuietUi : public Ui {
public:
    std::string path;
    int messages = 0;
    MessageAnswer message(const std::string& text, const std::string&, MessageIcon icon, MessageButtons) override {
        if (icon != MessageIcon::Information) std::fprintf(stderr, "%s\n", text.c_str());
        ++messages;
        return MessageAnswer::Ok;
    }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return path; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    void progressMaximum(long long) override {}
    void progressValue(long long) override {}
    void progressTextVisible(bool) override {}
};

// Every seventh customer accepts e-invoices; answered at once, as a local database would.
class GeneratedDirectory : public EInvoiceDirectory {
public:
    Status acceptsEInvoice(const std::string& code, bool& accepts) override {
        accepts = code.back() == '7';
        return Status::ok();
    }
};

void fill(char* line, int position, const std::string& value) {
    std::copy(value.begin(), value.end(), line + position - 1);
}

std::string amount(double value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.2f", width, value);
    return text;
}

// N invoices of 10 lines; every third invoice has a collection record of 50 %.
std::uint64_t writeDistributorFile(const std::string& path, int invoices) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < invoices; ++i) {
        char header[149];
        std::fill(std::begin(header), std::end(header), ' ');
        fill(header, 1, "@5");
        fill(header, 5, "202403" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1));
        fill(header, 20, "S" + std::to_string(i % 20));
        fill(header, 28, "120.01." + std::to_string(i % 5000));
        fill(header, 39, encodeStateText("MÜŞTERİ " + std::to_string(i % 5000)));
        fill(header, 80, "A" + std::to_string(1000000 + i));
        fill(header, 96, amount(1000 + i % 100, 12));
        fill(header, 109, amount(i % 10, 12));
        fill(header, 135, amount(1180 + i % 100, 12));
        fill(header, 148, "0");
        out.write(header, sizeof header).write("\r\n", 2);
        for (int k = 0; k < kLinesPerInvoice; ++k) {
            char line[135];
            std::fill(std::begin(line), std::end(line), ' ');
            fill(line, 1, "@6");
            fill(line, 31, "P" + std::to_string((i * 7 + k) % kProducts));
            fill(line, 46, "URUN ADI " + std::to_string(k));
            const double quantity = k % 3 == 0 ? 24 : 1 + k % 7;
            fill(line, 97, amount(quantity, 8));
            fill(line, 106, amount(2.5 + k, 12));
            fill(line, 124, amount(quantity * (2.5 + k), 12));
            out.write(line, sizeof line).write("\r\n", 2);
        }
        if (i % 3 == 0) out << "@8                   0 50      \r\n";
    }
    return static_cast<std::uint64_t>(out.tellp());
}

void writeSettings(const ProgramFolder& folder) {
    SettingsDb db;
    if (!openSettings(db, folder, SettingsFile::Data)) std::exit(1);
    db.execute("begin");
    db.execute("insert into firma (firma, dkod, alkod) values ('MERKEZ', '1', '120')");
    db.execute("insert into muh (kdv, sat, satkdv, ind) values ('18', '600', '391', '611')");
    db.execute("insert into birim (kaskod, firma) values ('KARTON', 'KOLI'), ('PAKET', 'PK')");
    for (int s = 0; s < 20; ++s)
        db.execute("insert into per (kod, per) values (?, ?)", {std::to_string(s), "S" + std::to_string(s)});
    for (int p = 0; p < kProducts; ++p)
        db.execute("insert into urun (kod, bfiyat) values (?, ?)",
                   {"P" + std::to_string(p), std::to_string(3 + p % 9) + ",5"});
    db.execute("commit");
}

// The baseline: the input read once and a file of the output's size written and synced.
double plainCopy(const std::string& input, std::uint64_t outputBytes, const std::string& target) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> buffer(1 << 20);
    const int in = ::open(input.c_str(), O_RDONLY);
    while (::read(in, buffer.data(), buffer.size()) > 0) {
    }
    ::close(in);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::uint64_t left = outputBytes; left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
        if (::write(out, buffer.data(), n) != static_cast<ssize_t>(n)) std::exit(1);
        left -= n;
    }
    ::fsync(out);
    ::close(out);
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

double megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / 1e6; }

// The clock of a kept run: the same documents from every build.
class FixedClock : public Clock {
public:
    DateTime now() const override { return {2024, 3, 7, 9, 5, 3}; }
};

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// One read and save of a generated file; false when it failed.
bool run(int invoices, const std::string& parent, bool keep) {
    std::string pattern = parent + "/kavrel-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    const ProgramFolder folder(pattern);
    writeSettings(folder);
    const std::string input = folder.file("fatura.bif");
    const std::uint64_t inputBytes = writeDistributorFile(input, invoices);

    QuietUi ui;
    ui.path = input;
    SystemClock systemClock;
    FixedClock fixedClock;
    const Clock& clock = keep ? static_cast<const Clock&>(fixedClock) : systemClock;
    ProgramSettings settings;
    if (!loadProgramSettings(folder, settings)) return false;
    GeneratedDirectory directory;
    FaturaEkrani screen(ui, clock, folder, settings, directory);
    screen.ekranYukle();

    auto start = std::chrono::steady_clock::now();
    screen.faturaOku();
    const double read = Seconds(std::chrono::steady_clock::now() - start).count();
    if (screen.invoiceList().rowCount() != static_cast<std::size_t>(invoices)) {
        std::fprintf(stderr, "read %zu invoices of %d\n", screen.invoiceList().rowCount(), invoices);
        return false;
    }

    screen.c3Sec("MERKEZ");
    screen.c1Sec("18");
    screen.ekvergikdvTikla(true);
    screen.fattumsec();
    const std::string output = folder.file("fatura.xml");
    start = std::chrono::steady_clock::now();
    const bool saved = screen.kaydet(output);
    const double save = Seconds(std::chrono::steady_clock::now() - start).count();
    if (!saved) return false;

    const std::uint64_t invoiceBytes = std::filesystem::file_size(output);
    const std::uint64_t cashBytes = std::filesystem::file_size(folder.file("fatura-KASANAKIT.xml"));
    const double baseline = plainCopy(input, invoiceBytes + cashBytes, folder.file("kopya"));

    std::printf("invoices: %d x %d lines, input %.1f MB\n", invoices, kLinesPerInvoice, megabytes(inputBytes));
    std::printf("read: %.3f s\n", read);
    std::printf("save: %.3f s (invoice document %.1f MB, cash collections %.1f MB)\n", save, megabytes(invoiceBytes),
                megabytes(cashBytes));
    std::printf("plain copy of the same byte counts: %.3f s\n", baseline);
    std::printf("ratio (read + save) / plain copy: %.2f\n", (read + save) / baseline);
    std::printf("peak memory so far: %.1f MB\n", peakMegabytes());
    if (keep) {
        std::filesystem::remove(folder.file("kopya"));
        std::printf("kept: %s\n", folder.root().c_str());
    } else {
        std::filesystem::remove_all(folder.root());
    }
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool keep = !args.empty() && args.front() == "--keep";
    if (keep) args.erase(args.begin());
    const std::string parent = args.size() > 1 ? args[1] : "/tmp";
    const std::vector<int> sizes =
        args.empty() ? std::vector<int>{20000, 40000} : std::vector<int>{std::atoi(args[0].c_str())};
    for (const int invoices : sizes)
        if (!run(invoices, parent, keep)) return 1;
    return 0;
}
