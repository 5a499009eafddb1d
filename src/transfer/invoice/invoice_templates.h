#pragma once

#include <string>

#include "common/xml_template.h"

namespace kavrel {

// The records of a Logo invoice document. Each template lists its
// placeholder words in the order the writer passes their values.

// xl1: one invoice with its delivery note, ending with the opened
// <TRANSACTIONS> that the line records go into. Placeholders: <TYPE>8</TYPE>,
// cari kod, faturano, fatura no, belgeno, belge tarihi, duzenleme tarihi,
// acknotu, personel kodu, toplam tutar, toplam indirimler, toplam kdv,
// genel toplam, fatozkod, indirimli top tutar, olusturma tarihi,
// olusturma saati, olusturma dakika, olusturma saniye, odeme planı kodu,
// sube alıcılar hesabı, sube depo kodu, genel kdv, <efatura>,
// <edurationtipi>, <profileid>, <esatatus>, kdvmuafiyetgenelyazi.
const XmlTemplate& invoiceTemplate();

// xl2: one product line. Placeholders: <TYPE>0</TYPE>, urun kodu, miktar,
// birfyt, indirim, brfytmik, birmfyat*mkt-ind, Kdv, kd tutarı, fatura no,
// personel kodu, birim, satkod, satkdkdv, sube depo kodu,
// kdvmuafiyetsatiryazi, ekvergitutari, ekvergiorani.
const XmlTemplate& lineTemplate();

// xl3 (a line discount) and xl4 (the invoice discount, with DETAIL_LEVEL 1).
// Placeholders: iyuzdesi, indirim, fatura no, muhindkod, sube depo kodu.
const XmlTemplate& lineDiscountTemplate();
const XmlTemplate& invoiceDiscountTemplate();

// kalemson: closes the line records and the invoice.
inline constexpr const char* kInvoiceEnd = "    </TRANSACTIONS>\r\n  </INVOICE>\r\n";

}  // namespace kavrel
