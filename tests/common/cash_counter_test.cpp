/*
 * Tests the cash transaction counter kept in kasacariislemno.vyk in a folder: reading it, writing
 * it, and rejecting text that is not a number. It also tests a guard that detects the stored value
 * changing after it was remembered, and the transaction numbers built from a prefix and the
 * counter.
 */
#include <gtest/gtest.h>

#include "common/cash_counter.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(CashCounter, ReadsWhatWasStored) {
    test::TempFolder dir;
    std::int64_t counter = -1;
    ASSERT_TRUE(kasacariislemno(dir.folder(), counter));
    EXPECT_EQ(counter, 0);  // no file yet: no number used
    ASSERT_TRUE(kasacariislemnokaydet(dir.folder(), 41));
    // The counter is stored as the number between single spaces, ending in CRLF.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    ASSERT_TRUE(kasacariislemno(dir.folder(), counter));
    EXPECT_EQ(counter, 41);
}

TEST(CashCounter, TextThatIsNotANumberIsAnErrorNotZero) {
    // Letters, a trailing letter, an inner space and a lone sign are each an error; each error
    // names the file and leaves the caller's counter at 7.
    for (const char* bytes : {"abc\r\n", "41a\r\n", "4 1\r\n", "-\r\n"}) {
        test::TempFolder dir;
        dir.write("kasacariislemno.vyk", bytes);
        std::int64_t counter = 7;
        const Status s = kasacariislemno(dir.folder(), counter);
        EXPECT_FALSE(s) << bytes;
        EXPECT_NE(s.message().find("kasacariislemno.vyk"), std::string::npos);
        EXPECT_EQ(counter, 7);
    }
}

TEST(CashCounterGuard, HoldsWhileTheStoredCounterIsTheRemembered) {
    test::TempFolder dir;
    CashCounterGuard guard;
    // A guard that has remembered nothing passes.
    EXPECT_TRUE(guard.check(dir.folder(), "fatura dosyası"));  // nothing read yet
    ASSERT_TRUE(kasacariislemnokaydet(dir.folder(), 41));
    guard.remember(41);
    EXPECT_TRUE(guard.check(dir.folder(), "fatura dosyası"));
    ASSERT_TRUE(kasacariislemnokaydet(dir.folder(), 45));
    const Status s = guard.check(dir.folder(), "fatura dosyası");
    ASSERT_FALSE(s);
    // The message quotes both the remembered value and the current one.
    EXPECT_NE(s.message().find("okunduğunda 41, şimdi 45"), std::string::npos);
}

TEST(CashCounter, TransactionNumbers) {
    EXPECT_EQ(transactionNumber("NT", 42), "NT000042");
    EXPECT_EQ(transactionNumber("KN", 0), "KN000000");
    EXPECT_EQ(transactionNumber("NT", 999999), "NT999999");
    // The number is padded to six digits but never cut, so a seven-digit number keeps all seven.
    EXPECT_EQ(transactionNumber("KN", 1234567), "KN1234567");
}

}  // namespace
}  // namespace kavrel
