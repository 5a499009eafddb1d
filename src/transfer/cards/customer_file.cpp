/*
 * Cuts the code and title out of one fixed-width customer line and decodes each from Windows-1254
 * before the title's commas and blanks are handled.
 */
#include "transfer/cards/customer_file.h"

#include "common/text_encoding.h"
#include "common/text_helpers.h"

namespace kavrel {

CustomerLine parseCustomerLine(std::string_view rawLine) {
    CustomerLine line;
    line.code = decode1254(fixedField(rawLine, 3, 8));
    line.title = trimBlanks(replaceChar(decode1254(fixedField(rawLine, 11, 50)), ',', ' '));
    return line;
}

}  // namespace kavrel
