/*
 * Implements two commands that use the Logo SQL database configured by sqlbaglan.vyk in the
 * program folder. firms connects and prints the firm items in the order firmayukle gives them.
 * update-titles first reads the customer list from its input through the customer screen. Only
 * then does it connect and write that list's titles into the firm's current-account card table.
 */
#include "cli/logodb_commands.h"

#include <memory>
#include <ostream>

#include "cli/cli_ui.h"
#include "logodb/logo_connection.h"
#include "logodb/logo_firm.h"
#include "logodb/title_update.h"
#include "transfer/cards/cari_ekrani.h"

namespace kavrel {
namespace {

// Opens the Logo database of sqlbaglan.vyk; says why when it cannot.
std::unique_ptr<SqlConnection> connect(const CliContext& context, const SqlSettings& settings) {
    // Unusable settings are reported together with the settings file's path, and nullptr tells the
    // caller to stop.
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

int executeFirms(const CommandRun& run) {
    const CliContext& context = run.context;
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

int executeUpdateTitles(const CommandRun& run) {
    const CliContext& context = run.context;
    const SqlSettings settings = sqlbaglanOku(context.folder);
    // Without --firm, the firm named in the settings file is used.
    const std::string firm = run.args.option("--firm").value_or(settings.firma);
    std::string table;
    // The table name is worked out first, so a firm that logoTableName refuses fails before the
    // input is read.
    if (Status s = logoTableName(firm, "CLCARD", table); !s) {
        context.err << s.message() << '\n';
        return kExitFailed;
    }

    CliUi ui(context.err);
    CariEkrani screen(ui, context.clock, context.folder, context.settings.locations);
    screen.ekranYukle();
    screen.setSelectedFile(run.input());
    if (!screen.caridosyasikoku()) return kExitFailed;
    // An empty list stops the run before a connection is opened.
    if (screen.l1().empty()) {
        context.err << kEmptyCustomerList << '\n';
        return kExitFailed;
    }

    const auto connection = connect(context, settings);
    if (!connection) return kExitFailed;
    long long changed = 0;
    if (Status s = cariunvanguncelle(*connection, firm, screen.l1(), ui, changed); !s) {
        // Every statement stands on its own: the cards changed before the failure stay changed.
        context.err << s.message() << '\n' << "Hatadan önce " << changed << " cari kartın ünvanı güncellendi.\n";
        return kExitFailed;
    }
    // The number of changed cards is printed next to the list's row count, so the two can be
    // compared.
    context.out << changed << " cari kartın ünvanı güncellendi (" << table << ", listede " << screen.l1().rowCount()
                << " satır)\n";
    return kExitDone;
}

}  // namespace

const CommandSpec& firmsCommand() {
    // firms declares no argument and no options, so runCommand refuses any positional argument or
    // option given to it.
    static const CommandSpec spec{
        "firms",
        "",
        "Logo firmalarını (1- MERKEZ) veritabanı sırasıyla yazdırır (bağlantı sqlbaglan.vyk dosyasından)",
        {},
        executeFirms,
    };
    return spec;
}

const CommandSpec& updateTitlesCommand() {
    static const CommandSpec spec{
        "update-titles",
        "GİRDİ",
        "cari listesinin ünvanlarını firmanın Logo cari kartlarına yazar",
        {{"--firm", "FİRMA", "Logo firması (varsayılan: sqlbaglan.vyk 5. satır)"}},
        executeUpdateTitles,
    };
    return spec;
}

}  // namespace kavrel
