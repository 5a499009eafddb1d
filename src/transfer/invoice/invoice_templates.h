#pragma once

#include <array>
#include <string>

#include "common/xml_template.h"

namespace kavrel {

// The records of a Logo invoice document, filled by their placeholder words.
// Words marked true take ready-made XML.

// xl1: one invoice with its delivery note, ending with the opened
// <TRANSACTIONS> that the line records go into.
inline constexpr std::array<TemplateWord, 28> kInvoiceWords = {{
    {"<TYPE>8</TYPE>", true},
    {"cari kod"},
    {"faturano"},
    {"fatura no"},
    {"belgeno"},
    {"belge tarihi"},
    {"duzenleme tarihi"},
    {"acknotu"},
    {"personel kodu"},
    {"toplam tutar"},
    {"toplam indirimler"},
    {"toplam kdv"},
    {"genel toplam"},
    {"fatozkod"},
    {"indirimli top tutar"},
    {"olusturma tarihi"},
    {"olusturma saati"},
    {"olusturma dakika"},
    {"olusturma saniye"},
    {"odeme planı kodu"},
    {"sube alıcılar hesabı"},
    {"sube depo kodu"},
    {"genel kdv"},
    {"<efatura>", true},
    {"<edurationtipi>", true},
    {"<profileid>", true},
    {"<esatatus>", true},
    {"kdvmuafiyetgenelyazi"},
}};
using InvoiceTemplate = NamedTemplate<kInvoiceWords>;
const InvoiceTemplate& invoiceTemplate();

// xl2: one product line.
inline constexpr std::array<TemplateWord, 18> kLineWords = {{
    {"<TYPE>0</TYPE>", true},
    {"urun kodu"},
    {"miktar"},
    {"birfyt"},
    {"indirim"},
    {"brfytmik"},
    {"birmfyat*mkt-ind"},
    {"Kdv"},
    {"kd tutarı"},
    {"fatura no"},
    {"personel kodu"},
    {"birim"},
    {"satkod"},
    {"satkdkdv"},
    {"sube depo kodu"},
    {"kdvmuafiyetsatiryazi"},
    {"ekvergitutari"},
    {"ekvergiorani"},
}};
using LineTemplate = NamedTemplate<kLineWords>;
const LineTemplate& lineTemplate();

// xl3 (a line discount) and xl4 (the invoice discount, with DETAIL_LEVEL 1).
inline constexpr std::array<TemplateWord, 5> kDiscountWords = {{
    {"iyuzdesi"},
    {"indirim"},
    {"fatura no"},
    {"muhindkod"},
    {"sube depo kodu"},
}};
using DiscountTemplate = NamedTemplate<kDiscountWords>;
const DiscountTemplate& lineDiscountTemplate();
const DiscountTemplate& invoiceDiscountTemplate();

// kalemson: closes the line records and the invoice.
inline constexpr const char* kInvoiceEnd = "    </TRANSACTIONS>\r\n  </INVOICE>\r\n";

}  // namespace kavrel
