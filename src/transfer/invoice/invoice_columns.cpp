/*
 * Builds the header texts of the screen's lists from the column constants, so each header sits at
 * the index that the readers, line loaders and writers use for that column. Each function passes a
 * column count and pairs of index and text to columnHeaders. lineDisplayHeaders then writes the
 * nine discount pairs into the vector it gets back.
 */
#include "transfer/invoice/invoice_columns.h"

#include "common/list_model.h"

namespace kavrel {

// The eighteen named columns cover every invoice_column index from kCustomerCode to kCashRegister.
std::vector<std::string> invoiceListHeaders() {
    using namespace invoice_column;
    return columnHeaders(kCount, {{kCustomerCode, "Cari Kodu"},
                                  {kCustomerName, "Cari Adı"},
                                  {kNumber, "Fatura Numarası"},
                                  {kDocumentNumber, "Belge Numarası"},
                                  {kDate, "Fatura Tarihi"},
                                  {kSalesperson, "Logo Personel Kodu"},
                                  {kSupplierSalesperson, "Sap Personel kodu"},
                                  {kPaymentType, "Ödeme Tipi"},
                                  {kTotal, "Toplam Tutar"},
                                  {kDiscountTotal, "İndirim Toplamı"},
                                  {kVatTotal, "Kdv Toplamı"},
                                  {kGrandTotal, "Genel Toplam"},
                                  {kEInvoice, "E-Fatura"},
                                  {kCollectionRate, "Tahsilat Oranı"},
                                  {kCollectionAmount, "Tahsilat Tutarı"},
                                  {kTransaction, "İşlem No"},
                                  {kCashTransaction, "Kasa İşlem No"},
                                  {kCashRegister, "Kasa Kodu"}});
}

// Only eleven of the 33 columns are given a text here; the discount rates, the zero columns, the
// dealer columns and kSpare get no pair.
std::vector<std::string> workingLineHeaders() {
    using namespace working_line_column;
    return columnHeaders(kCount, {{kProductCode, "Ürün Kodu"},
                                  {kProductName, "Ürün Adı"},
                                  {kQuantity, "Miktar"},
                                  {kUnitPrice, "Birim Fiyat"},
                                  {kVatRate, "Kdv %"},
                                  {kAmount, "Tutar"},
                                  {kDiscountAmount, "İndirimTutarı"},
                                  {kVatAmount, "Kdv Tutarı"},
                                  {kGross, "Toplam"},
                                  {kUnit, "Birim"},
                                  {kKind, "tipi"}});
}

std::vector<std::string> lineDisplayHeaders() {
    using namespace line_display_column;
    std::vector<std::string> h = columnHeaders(kCount, {{kProductCode, "Ürün Kodu"},
                                                        {kProductName, "Ürün Adı"},
                                                        {kQuantity, "Miktar"},
                                                        {kUnitPrice, "Birim Fiyat"},
                                                        {kVatRate, "Kdv %"},
                                                        {kAmount, "Tutar"},
                                                        {kDiscountAmount, "İndirimTutarı"},
                                                        {kVatAmount, "Kdv Tutarı"},
                                                        {kTotal, "Toplam"},
                                                        {kDealerValue, "Bayi Satış Fiyatı"},
                                                        {kDealerMargin, "Bayi Karı"},
                                                        {kMarginVat, "Ek Kdv Tutarı"}});
    // Each k fills one pair. For k = 1 the columns are 9 ("ind1%") and 10 ("ind1"); for k = 9 they
    // are 25 and 26, the last before kDealerValue at 27.
    for (std::size_t k = 1; k <= 9; ++k) {
        // at() throws instead of writing past the end if the vector holds fewer than kCount
        // columns.
        h.at(kDiscount1 + 2 * (k - 1)) = "ind" + std::to_string(k) + "%";
        h.at(kDiscount1 + 2 * (k - 1) + 1) = "ind" + std::to_string(k);
    }
    return h;
}

std::vector<std::string> unitMapHeaders() {
    // The count of 2 is written out by hand and matches the two unit_map_column indexes.
    return columnHeaders(2, {{unit_map_column::kName, "birim"}, {unit_map_column::kLogoCode, "kod"}});
}

// Two columns with no texts are passed for the salesperson map, whose columns are kLogoCode and
// kSupplierCode.
std::vector<std::string> salespersonMapHeaders() { return columnHeaders(2, {}); }

}  // namespace kavrel
