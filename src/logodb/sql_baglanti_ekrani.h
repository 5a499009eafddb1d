#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/drop_down.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/ui_port.h"
#include "logodb/logo_baglantisi.h"
#include "logodb/sql_connection.h"
#include "logodb/sql_settings.h"

namespace kavrel {

// The SQL Server screen `sqlbaglanti`: the Logo connection settings, their
// test, the firm list and the title update of the card screen's customer list.
class SqlBaglantiEkrani {
public:
    static constexpr const char* kCaption = "Sql Server Bağlantı";
    static constexpr const char* kSettingsFrame = "SQL Bağlantı";   // fr2
    static constexpr const char* kUpdateFrame = "Cari Güncelleme";  // fr1
    static constexpr const char* kServerLabel = "SQL SERVER";
    static constexpr const char* kUserLabel = "Kullanıcı Adı";
    static constexpr const char* kPasswordLabel = "Sa Şifresi";
    static constexpr const char* kDatabaseLabel = "Database";
    static constexpr const char* kFirmLabel = "Firma";
    static constexpr const char* kShowPassword = "Şifreyi Göster";
    static constexpr const char* kTestButton = "SQL Bağlantı Test";
    static constexpr const char* kFirmButton = "Firma Yükle";
    static constexpr const char* kSaveButton = "Kaydet";
    static constexpr const char* kUpdateButton = "Güncellemeyi Başlat";
    static constexpr const char* kSettingsButton = "SQL Ayarları";
    static constexpr const char* kCloseButton = "Kapat";
    // A named instance (host\INSTANCE) makes FreeTDS ask the browser service
    // first, which takes about 16 seconds whatever the time-out.
    static constexpr const char* kInstanceNote =
        "SUNUCU\\ÖRNEK biçimindeki bir sunucuya FreeTDS ile bağlanmak yaklaşık 16 saniye sürer";

    enum class Renk { Yok, Yesil, Kirmizi };  // Label6's background: none, (0,255,0), (255,0,0)

    using Connector = LogoBaglantisi::Connector;

    // customers: the card screen's list the update acts on (none from the
    // main menu); onSaved: renews the program's Logo connection, which the
    // invoice screen uses; close: closes the window.
    SqlBaglantiEkrani(Ui& ui, ProgramFolder folder, Connector connector, const ListModel* customers,
                      std::function<void()> onSaved, std::function<void()> close);

    std::string Text1;  // server
    std::string Text2 = SqlSettings::kInitialUser;
    std::string Text3;    // password
    std::string Text4;    // database
    DropDown c1;          // firm items
    bool Check1 = false;  // "Şifreyi Göster"

    const std::string& label6() const { return label6_; }
    Renk label6Renk() const { return label6Renk_; }
    bool guncellemeEtkin() const { return updateEnabled_; }
    bool fr1Gorunur() const { return fr1Visible_; }
    bool fr2Gorunur() const { return fr2Visible_; }
    bool baglantiVar() const { return connection_ != nullptr; }

    // Text3 as the field shows it: masked with "*" a character unless Check1 is ticked.
    std::string Text3Gorunen() const;

    void yukle();
    bool sqlyukle();
    void firmayukle();

    void sqlBaglantiTest();
    void firmaYukle();
    bool kaydet();
    bool guncellemeyiBaslat();
    void sqlAyarlari();
    void kapat();

private:
    SqlSettings fields() const;
    void setLabel(bool connected);

    Ui& ui_;
    ProgramFolder folder_;
    Connector connector_;
    const ListModel* customers_;
    std::function<void()> onSaved_;
    std::function<void()> close_;
    std::unique_ptr<SqlConnection> connection_;
    std::string driver_;  // line 6 of sqlbaglan.vyk, kept through a save
    std::string label6_;
    Renk label6Renk_ = Renk::Yok;
    bool updateEnabled_ = false;
    bool fr1Visible_ = true;
    bool fr2Visible_ = true;
};

}  // namespace kavrel
