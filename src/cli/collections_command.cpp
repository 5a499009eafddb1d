#include "cli/collections_command.h"

#include <charconv>
#include <ostream>
#include <set>

#include "cli/cli_ui.h"
#include "common/file_locations.h"
#include "transfer/vouchers/collection_voucher_document.h"
#include "transfer/vouchers/cari_fis_ekrani.h"

namespace kavrel {
namespace {

constexpr const char* kUsage =
    "kullanım: kavrel-cli collections KİTAP -o ÇIKTI [--sheet SAYFA] [--rows LİSTE] [--list]\n";

bool toNumber(std::string_view text, long& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value > 0;
}

// "1,3-5" gives 1, 3, 4 and 5; nullopt when the list is not written so.
std::optional<std::set<long>> parseRowList(std::string_view list) {
    std::set<long> rows;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const auto dash = item.find('-');
        long first = 0, last = 0;
        if (!toNumber(item.substr(0, dash), first)) return std::nullopt;
        last = first;
        if (dash != std::string_view::npos && (!toNumber(item.substr(dash + 1), last) || last < first))
            return std::nullopt;
        if (last - first > 1000000) return std::nullopt;
        for (long n = first; n <= last; ++n) rows.insert(n);
        if (comma == std::string_view::npos) return rows;
        list.remove_prefix(comma + 1);
        if (list.empty()) return std::nullopt;
    }
    return std::nullopt;
}

// Ticks the rows whose number is in the list; every number must be there.
bool tickRows(ListModel& list, const std::set<long>& numbers, std::ostream& err) {
    std::set<long> found;
    for (std::size_t i = 0; i < list.rowCount(); ++i) {
        long number = 0;
        if (toNumber(list.cell(i, collection_column::kNumber), number) && numbers.count(number)) {
            list.setChecked(i, true);
            found.insert(number);
        }
    }
    for (long n : numbers) {
        if (!found.count(n)) {
            err << "Cari Haraket Listesinde " << n << " numaralı satır yok\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int runCollectionsCommand(const CliContext& context, const std::vector<std::string>& args) {
    std::string error;
    const auto parsed = parseCommandArgs(args, {"-o", "--sheet", "--rows"}, {"--list"}, error);
    if (!parsed || parsed->positional.size() != 1) {
        context.err << kUsage << error << (error.empty() ? "" : "\n");
        return kExitUsage;
    }
    const bool listOnly = parsed->has("--list");
    const auto output = parsed->option("-o");
    std::optional<std::set<long>> rows;
    if (const auto list = parsed->option("--rows")) {
        rows = parseRowList(*list);
        if (!rows) {
            context.err << kUsage << "--rows geçersiz: " << *list << " (örnek: 1,3-5)\n";
            return kExitUsage;
        }
    }
    if (!listOnly && !output) {
        context.err << kUsage << "-o ÇIKTI eksik\n";
        return kExitUsage;
    }

    CliUi ui(context.err);
    DosyaKonumlari locations;
    CariFisEkrani screen(ui, context.clock, context.folder, locations);
    if (const auto sheet = parsed->option("--sheet")) screen.setSayfaAdi(*sheet);
    screen.setSelectedFile(parsed->positional.front());
    if (!screen.exeloku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1, context.out);
        return kExitDone;
    }
    if (!rows) screen.setTumunuSec(true);
    else if (!tickRows(screen.l1, *rows, context.err)) return kExitFailed;
    ui.answerSave(*output);
    return screen.kasaNakitXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace kavrel
