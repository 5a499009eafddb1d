#pragma once

#include <string>
#include <string_view>

#include "common/file_locations.h"
#include "common/program_folder.h"

namespace kavrel {

inline constexpr std::string_view kXmlFilter = "Xml Dosyaları (xml)|*.xml";

// ".xml" is appended unless the name already ends in exactly ".xml":
// "cari" gives "cari.xml", "cari.XML" gives "cari.XML.xml".
std::string withXmlExtension(std::string_view chosenPath);

// Initial folder of an XML save dialog: the "logo xml" folder below the
// program folder while the current-account XML folder xc is not set,
// otherwise the folder the writing screen names.
std::string saveDialogFolder(const DosyaKonumlari& locations, const ProgramFolder& folder,
                             std::string_view screenFolder);

}  // namespace kavrel
