#include "cli/logodb_commands.h"

#include <memory>
#include <ostream>

#include "cli/cli_ui.h"
#include "common/file_locations.h"
#include "logodb/logo_connection.h"
#include "logodb/logo_firm.h"
#include "logodb/title_update.h"
#include "transfer/cards/cari_ekrani.h"

namespace kavrel {
namespace {

// Opens the Logo database of sqlbaglan.vyk; says why when it cannot.
std::unique_ptr<SqlConnection> connect(const CliContext& context, const SqlSettings& settings) {
    if (!settings.canConnect()) {
        context.err << kMissingSqlSettings << " (" << context.folder.file(SqlSettings::kFile) << ")\n";
        return nullptr;
    }
    std::unique_ptr<SqlConnection> connection;
    if (Status s = connectLogoDatabase(settings, connection); !s) {
        context.err << s.message() << '\n';
        return nullptr;
    }
    return connection;
}

}  // namespace

int runFirmsCommand(const CliContext& context, const std::vector<std::string>& args) {
    if (!args.empty()) {
        context.err << "kullanım: kavrel-cli firms\n";
        return kExitUsage;
    }
    const auto connection = connect(context, sqlbaglanOku(context.folder));
    if (!connection) return kExitFailed;
    std::vector<std::string> items;
    if (Status s = firmayukle(*connection, items); !s) {
        context.err << s.message() << '\n';
        return kExitFailed;
    }
    for (const auto& item : items) context.out << item << '\n';
    return kExitDone;
}

int runUpdateTitlesCommand(const CliContext& context, const std::vector<std::string>& args) {
    std::string error;
    const auto parsed = parseCommandArgs(args, {"--firm"}, {}, error);
    if (!parsed || parsed->positional.size() != 1) {
        context.err << "kullanım: kavrel-cli update-titles GİRDİ [--firm FİRMA]\n";
        if (!error.empty()) context.err << error << '\n';
        return kExitUsage;
    }
    const SqlSettings settings = sqlbaglanOku(context.folder);
    const std::string firm = parsed->option("--firm").value_or(settings.firma);
    std::string table;
    if (Status s = logoTableName(firm, "CLCARD", table); !s) {
        context.err << s.message() << '\n';
        return kExitFailed;
    }

    CliUi ui(context.err);
    DosyaKonumlari locations;
    CariEkrani screen(ui, context.clock, context.folder, locations);
    screen.setSelectedFile(parsed->positional.front());
    if (!screen.caridosyasikoku()) return kExitFailed;
    if (screen.l1.empty()) {
        context.err << kEmptyCustomerList << '\n';
        return kExitFailed;
    }

    const auto connection = connect(context, settings);
    if (!connection) return kExitFailed;
    long long changed = 0;
    if (Status s = cariunvanguncelle(*connection, firm, screen.l1, ui, changed); !s) {
        // Every statement stands on its own: the cards changed before the failure stay changed.
        context.err << s.message() << '\n' << "Hatadan önce " << changed << " cari kartın ünvanı güncellendi.\n";
        return kExitFailed;
    }
    context.out << changed << " cari kartın ünvanı güncellendi (" << table << ", listede " << screen.l1.rowCount()
                << " satır)\n";
    return kExitDone;
}

}  // namespace kavrel
