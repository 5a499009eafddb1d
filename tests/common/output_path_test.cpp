/*
 * Checks two output-path helpers: adding an ".xml" extension, and choosing the folder a save
 * dialog opens in.
 */
#include <gtest/gtest.h>

#include "common/output_path.h"

namespace kavrel {
namespace {

TEST(WithXmlExtension, AppendsUnlessTheNameEndsInExactlyDotXml) {
    EXPECT_EQ(withXmlExtension("/o/cari"), "/o/cari.xml");
    EXPECT_EQ(withXmlExtension("/o/cari.xml"), "/o/cari.xml");
    // Only a lowercase ".xml" ending counts, so "cari.XML" gets a second extension and becomes
    // "cari.XML.xml".
    EXPECT_EQ(withXmlExtension("/o/cari.XML"), "/o/cari.XML.xml");
    EXPECT_EQ(withXmlExtension("rapor.Xml"), "rapor.Xml.xml");
    EXPECT_EQ(withXmlExtension("xml"), "xml.xml");
}

TEST(SaveDialogFolder, LogoXmlFolderUntilXcIsSet) {
    const ProgramFolder folder("/prog");
    DosyaKonumlari locations;
    locations.xf = "/fatura";
    // While locations.xc is unset, the folder passed in is ignored and the dialog opens in the
    // program folder's "logo xml" subfolder.
    EXPECT_EQ(saveDialogFolder(locations, folder, locations.xf), "/prog/logo xml");
    locations.xc = "/cari";
    EXPECT_EQ(saveDialogFolder(locations, folder, locations.xf), "/fatura");
}

}  // namespace
}  // namespace kavrel
