/*
 * Holds the state behind the SQL connection window: the text fields, the firm drop-down, the
 * status label, the frame visibility and the one database connection opened through the injected
 * connector. Each button action reads the fields, may replace the connection or the state, and
 * reports through the Ui. The window copies the state back into its widgets afterwards.
 */
#include "logodb/sql_baglanti_ekrani.h"

#include "logodb/logo_firm.h"
#include "logodb/title_update.h"

namespace kavrel {
namespace {

const std::string kConnected = "Bağlantı Sağlandı...";
const std::string kNotConnected = "Bağlantı Sağlanamadı...";
const std::string kEmptyFields = "Bağlantı Bilgilerini Boş Bırakmayınız...";

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so the mask has one "*" per
// character: "Şifre" is 6 bytes but gives 5 stars.
std::size_t characterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

SqlBaglantiEkrani::SqlBaglantiEkrani(Ui& ui, ProgramFolder folder, Connector connector, const ListModel* customers,
                                     std::function<void()> onSaved, std::function<void()> close)
    : ui_(ui),
      folder_(std::move(folder)),
      connector_(std::move(connector)),
      customers_(customers),
      onSaved_(std::move(onSaved)),
      close_(std::move(close)) {}

std::string SqlBaglantiEkrani::Text3Gorunen() const { return Check1 ? Text3 : std::string(characterCount(Text3), '*'); }

SqlSettings SqlBaglantiEkrani::fields() const {
    SqlSettings s;
    s.server = Text1;
    s.kuladi = Text2;
    s.sifre = Text3;
    s.database = Text4;
    s.firma = c1.text;
    s.driver = driver_;
    return s;
}

void SqlBaglantiEkrani::setLabel(bool connected) {
    label6_ = connected ? kSqlConnected : kSqlNotConnected;
    label6Renk_ = connected ? Renk::Yesil : Renk::Kirmizi;
}

void SqlBaglantiEkrani::yukle() {
    const SqlSettings s = sqlbaglanOku(folder_);
    std::string* targets[] = {&Text1, &Text2, &Text3, &Text4, &c1.text};
    const std::string* values[] = {&s.server, &s.kuladi, &s.sifre, &s.database, &s.firma};
    // Only the lines the file held are copied, in the order server, user, password, database,
    // firm; a shorter file leaves the remaining fields as they were.
    for (int i = 0; i < s.linesRead; ++i) *targets[i] = *values[i];
    driver_ = s.driver;
    // The missing-settings warning appears only for a file with all five lines in which a required
    // field is blank.
    if (s.linesRead < 5) return;
    if (Text1.empty() || Text2.empty() || Text4.empty() || c1.text.empty())
        ui_.message(kMissingSqlSettings, kTitleWarning, MessageIcon::Error);
}

bool SqlBaglantiEkrani::sqlyukle() {
    // With a required field blank, no attempt is made and any existing connection is kept; the
    // result only says whether one exists.
    if (Text1.empty() || Text2.empty() || Text4.empty()) return baglantiVar();
    // The old connection is dropped before the new attempt, so a failed attempt leaves the screen
    // with none.
    connection_.reset();
    std::unique_ptr<SqlConnection> opened;
    if (Status s = connector_(fields(), opened); !s) {
        // The old connection is gone, so the label must not go on saying there is one.
        setLabel(false);
        updateEnabled_ = false;
        ui_.message(s.message(), "", MessageIcon::None);
        return false;
    }
    connection_ = std::move(opened);
    setLabel(true);
    updateEnabled_ = true;
    firmayukle();
    return true;
}

void SqlBaglantiEkrani::firmayukle() {
    c1.items.clear();
    // If the firm query fails, the items stay empty and the typed firm text is kept. On success
    // the firm saved in the file is selected again.
    if (!connection_ || !kavrel::firmayukle(*connection_, c1.items)) return;
    c1.text = sqlbaglanOku(folder_).firma;
}

void SqlBaglantiEkrani::sqlBaglantiTest() {
    sqlyukle();
    // The message depends on whether a connection exists afterwards, so with blank fields it
    // reports the state of the earlier connection.
    ui_.message(baglantiVar() ? kConnected : kNotConnected, kTitleWarning, MessageIcon::None);
}

void SqlBaglantiEkrani::firmaYukle() {
    if (baglantiVar()) firmayukle();
}

bool SqlBaglantiEkrani::kaydet() {
    if (Text1.empty() || Text2.empty() || Text4.empty()) {
        ui_.message(kEmptyFields, kTitleWarning, MessageIcon::Error);
        return false;
    }
    if (Status s = sqlbaglanYaz(folder_, fields()); !s) {
        ui_.message(s.message(), kTitleWarning, MessageIcon::Error);
        return false;
    }
    // onSaved_ runs before the close request, so the program's connection is renewed from the file
    // just written.
    if (onSaved_) onSaved_();
    kapat();
    return true;
}

bool SqlBaglantiEkrani::guncellemeyiBaslat() {
    if (!customers_ || customers_->empty()) {
        ui_.message(kEmptyCustomerList, kTitleWarning, MessageIcon::Warning);
        return false;
    }
    if (!connection_) {
        ui_.message("Logo veritabanı bağlantısı yok.", "", MessageIcon::None);
        return false;
    }
    long long changed = 0;
    // The update uses the firm text shown in c1 now, which may differ from the saved firm.
    if (Status s = cariunvanguncelle(*connection_, c1.text, *customers_, ui_, changed); !s) {
        ui_.message(s.message(), "", MessageIcon::None);
        return false;
    }
    ui_.message(kTitleUpdateDone, kTitleWarning, MessageIcon::Warning);
    return true;
}

void SqlBaglantiEkrani::sqlAyarlari() {
    fr1Visible_ = false;
    fr2Visible_ = true;
}

void SqlBaglantiEkrani::kapat() {
    if (close_) close_();
}

}  // namespace kavrel
