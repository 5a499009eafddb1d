// kavrel-cli: the conversions of the desktop program, run from a script.

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cards_command.h"
#include "cli/cli_args.h"
#include "cli/stock_command.h"
#include "cli/collections_command.h"
#include "cli/invoice_commands.h"
#include "cli/logodb_commands.h"
#include "common/clock.h"

namespace {

using kavrel::CliContext;

struct Command {
    const char* name;
    const char* synopsis;
    std::function<int(const CliContext&, const std::vector<std::string>&)> run;
};

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"cards", "cards GİRDİ -o ÇIKTI [--list]      cari listesini AR_APS belgesine yazar",
         kavrel::runCardsCommand},
        {"stock",
         "stock GİRDİ -o ÇIKTI [--special-code KOD]... [--list]\n"
         "                                     stok listesini ITEMS belgesine yazar; özel kod,\n"
         "                                     sonra yardımcı kodlar 2-5 (en çok beş kod)",
         kavrel::runStockCommand},
        {"collections",
         "collections KİTAP -o ÇIKTI [--sheet SAYFA] [--rows LİSTE] [--list]\n"
         "                                     tahsilat listesinin seçili satırlarını (tümü ya da\n"
         "                                     SIRA numaraları: 1,3-5) SD_TRANSACTIONS belgesine\n"
         "                                     yazar ve kasa işlem sayacını saklar",
         kavrel::runCollectionsCommand},
        {"invoices", "invoices DOSYA.bif -o ÇIKTI --company FİRMA [SEÇENEKLER]\n"
                     "                                    dağıtıcı faturalarını fatura ve kasa nakit belgelerine yazar",
         kavrel::runInvoicesCommand},
        {"returns", "returns RAPOR.xml -o ÇIKTI --company FİRMA [SEÇENEKLER]\n"
                    "                                    iade raporunu iade faturası belgesine yazar",
         kavrel::runReturnsCommand},
        {"firms", "firms                              Logo firmalarını (1- MERKEZ) veritabanı sırasıyla yazdırır\n"
                  "                                     (bağlantı sqlbaglan.vyk dosyasından)",
         kavrel::runFirmsCommand},
        {"update-titles", "update-titles GİRDİ [--firm FİRMA]\n"
                          "                                    cari listesinin ünvanlarını firmanın Logo cari\n"
                          "                                    kartlarına yazar (varsayılan firma: sqlbaglan.vyk 5. satır)",
         kavrel::runUpdateTitlesCommand},
    };
    return list;
}

void printHelp(std::ostream& out) {
    out << "Kullanım: kavrel-cli [--dir PROGRAM_KLASÖRÜ] KOMUT [ARGÜMANLAR]\n\n"
           "  --dir KLASÖR   durum dosyalarının ve ayar veritabanlarının klasörü\n"
           "                 (varsayılan: programın klasörü)\n"
           "  --help         bu yardımı gösterir\n\n"
           "Komutlar:\n";
    for (const auto& c : commands()) out << "  " << c.synopsis << '\n';
    out << "\nOkuyan her komut --list ile yazmak yerine ekranın ana listesini yazdırır\n"
           "(bir satır bir kayıt, hücreler TAB ile ayrılmış).\n\n"
           "invoices ve returns seçenekleri (fatura ekranının denetimleri):\n"
           "  --vat-rate ORAN            Kdv Oranı\n"
           "  --payment-plan KOD         Ödeme Plan Kodu\n"
           "  --type METİN               fatura türü (varsayılan \"10 (Satış Faturaları)\")\n"
           "  --special-code KOD         Fatura Özel Kodu\n"
           "  --additional-tax           Ek Vergi Uygulansın\n"
           "  --vat                      Kdv Uygulansın\n"
           "  --vat-into-additional-tax  Kdv Ek Vergiye Eklensin (öteki ikisini de işaretler)\n"
           "  --from GG.AA.YYYY --to GG.AA.YYYY   tarih aralığı\n"
           "  --select all|einvoice|non-einvoice  işaretlenecek faturalar (varsayılan all)\n"
           "  --invoices N1,N2,...       yalnız bu fatura numaralarını işaretler\n"
           "  --lines NUMARA             yazmak yerine o faturanın kalemlerini (l3) yazdırır\n\n"
           "Çıkış durumu: 0 tamam, 1 dönüşüm yapılamadı, 2 hatalı kullanım.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kavrel::ProgramFolder folder = kavrel::ProgramFolder::ofExecutable();
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            printHelp(std::cout);
            return kavrel::kExitDone;
        }
        if (args[i] != "--dir") break;
        if (i + 1 >= args.size()) {
            std::cerr << "--dir seçeneği bir klasör bekliyor\n";
            return kavrel::kExitUsage;
        }
        folder = kavrel::ProgramFolder(args[++i]);
    }
    if (i >= args.size()) {
        printHelp(std::cerr);
        return kavrel::kExitUsage;
    }
    const std::string name = args[i];
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    kavrel::SystemClock clock;
    const CliContext context{folder, clock, std::cout, std::cerr};
    for (const auto& c : commands())
        if (name == c.name) return c.run(context, rest);
    std::cerr << "bilinmeyen komut: " << name << "\n\n";
    printHelp(std::cerr);
    return kavrel::kExitUsage;
}
