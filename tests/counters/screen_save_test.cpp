// The invoice screen's save as one unit: return numbers given out elsewhere
// since the read stop it, and a cash document that cannot be written leaves
// neither document nor a stored counter.

#include <gtest/gtest.h>

#include <filesystem>

#include "invoice/invoice_screen_fixture.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

class ScreenSave : public test::InvoiceScreenTest {
protected:
    std::vector<std::string> temporaryFiles() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".kavrel-") != std::string::npos)
                found.push_back(e.path().filename().string());
        return found;
    }
};

TEST_F(ScreenSave, ReturnNumbersSavedElsewhereSinceTheReadStopTheSave) {
    dir.write("iadefisno.vyk", " 17 \r\n");
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    ASSERT_TRUE(screen.iadeOku());
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    dir.write("iadefisno.vyk", " 30 \r\n");  // another run saved returns meanwhile
    EXPECT_FALSE(screen.kaydet(dir.file("iade.xml")));
    EXPECT_FALSE(fs::exists(dir.file("iade.xml")));
    EXPECT_EQ(test::readBytes(dir.file("iadefisno.vyk")), " 30 \r\n");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("okunduğunda 17, şimdi 30"), std::string::npos) << ui.lastMessage().text;

    // Read again, the numbers go on from 30, and the save goes through.
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    ASSERT_TRUE(screen.iadeOku());
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("iade.xml")));
    EXPECT_NE(test::readBytes(dir.file("iade.xml")).find("0000000031"), std::string::npos);
    EXPECT_EQ(test::readBytes(dir.file("iadefisno.vyk")), " 32 \r\n");
}

TEST_F(ScreenSave, ACashDocumentThatCannotBeWrittenLeavesNothingBehind) {
    ASSERT_TRUE(readExample());
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    const std::string old = dir.write("fatura.xml", "onceki fatura belgesi");
    // The cash document's link leads where no file can be made.
    fs::create_symlink("/proc/kavrel-yok/kasa.xml", dir.file("fatura-KASANAKIT.xml"));
    EXPECT_FALSE(screen.kaydet(dir.file("fatura.xml")));
    EXPECT_EQ(test::readBytes(old), "onceki fatura belgesi");
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>());
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("fatura-KASANAKIT.xml"), std::string::npos) << ui.lastMessage().text;
}

}  // namespace
}  // namespace kavrel
