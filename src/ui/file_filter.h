#pragma once

#include <QString>
#include <string_view>

namespace kavrel {

// Turns a screen's filter, pairs of description and patterns separated by
// "|" ("Xml Dosyaları (xml)|*.xml", "Tablolar|*.xls;*.xlsx"), into the form
// of Qt's file dialog ("Xml Dosyaları (xml) (*.xml)", "Tablolar (*.xls *.xlsx)"),
// one filter per ";;". A description without patterns stands for all files.
QString qtFileFilter(std::string_view filter);

}  // namespace kavrel
