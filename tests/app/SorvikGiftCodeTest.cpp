// Gift codes against the local stand-in for the publisher's service, the device identity
// they are bound to, and the helpers that sign the store's requests.
#include <gtest/gtest.h>

#include <fstream>

#include "SorvikServicesFixture.h"

namespace zorbel {
namespace {

using testing::FakeClock;
using testing::ServiceAnswer;

// Redeems gift codes through the manager that the boot scene creates, and checks the signed
// request, the toast and the callback. SetUp completes the boot first, so the service has already
// logged one update check before any code is sent. Redeem sends a code and then settles: the HTTP
// client finishes, and one step brings the answer from the main-thread queue into the game. The
// identity tests work on the manager's uniqueId and its file in shared storage, while the helper
// tests at the end call static functions without a world.
class SorvikGiftCodeTest : public testing::SorvikServicesFixture {
protected:
    void SetUp() override {
        SorvikServicesFixture::SetUp();
        Boot();
        // Finishes the update check, so its answer can't mix with those of the gift codes.
        Settle();
        manager = Manager();
        // A fatal failure in SetUp skips the test body, so the tests may use manager without
        // checking it.
        ASSERT_NE(manager, nullptr);
    }
    // Redeems `code` and waits for the answer; true when the success callback ran.
    bool Redeem(const std::string& code, bool permission = true) {
        bool succeeded = false;
        manager->UseActivityKey(code, permission, [&succeeded] { succeeded = true; });
        // The callback writes to a local variable by reference, so the answer has to be handled
        // before this function returns.
        Settle();
        return succeeded;
    }
    std::string IdentityFile() const { return (shared / "tarnixgame" / "tarnix.txt").string(); }
    // Binary mode keeps the bytes as they are, so a stray line end would show. A missing file
    // reads as an empty string.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    SorvikManager* manager = nullptr;
};

TEST_F(SorvikGiftCodeTest, ACodeIsSentTrimmedSignedAndBoundToTheDevice) {
    EXPECT_TRUE(Redeem("  ZB-2026-SPRING \t"));
    const auto requests = service.Requests();
    // Checked with ASSERT because the next line reads the second entry.
    ASSERT_EQ(requests.size(), 2u);  // the update check, then the code
    const testing::ServiceRequest& r = requests[1];
    EXPECT_TRUE(r.orderOk) << "ac, ts, key, gid, secure, device, token";
    EXPECT_TRUE(r.tokenOk);
    EXPECT_EQ(r.Field("ac"), "checkkey");
    EXPECT_EQ(r.Field("key"), "ZB-2026-SPRING");
    // The digest covers "#", the service's tag, the timestamp, "|", the code and "$". It uses the
    // trimmed code, the same text as in the key field; signing the raw input would give a
    // different token.
    EXPECT_EQ(r.Field("token"), SorvikManager::MD5Str("#q7Z" + r.Field("ts") + "|ZB-2026-SPRING$"));
    EXPECT_EQ(r.Field("gid"), "");
    EXPECT_EQ(r.Field("secure"), "");
    EXPECT_EQ(r.Field("device"), manager->uniqueId);
    EXPECT_EQ(Read(IdentityFile()), "utid:" + manager->uniqueId) << "no line end";
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0], "兑换成功");
}

// The expected text is the exact toast. 112 shows its own number, while 113 and the unknown 999
// show an empty toast, which still counts as one. Only 100 runs the callback.
TEST_F(SorvikGiftCodeTest, EachResultShowsItsMessageAndOnlySuccessPays) {
    struct Case {
        const char* code;
        const char* message;
    };
    for (const Case& c :
         {Case{"100", "兑换成功"}, Case{"101", "请求过期，请尝试校准你的手机时间。"},
          Case{"102", "token错误，请重试！"}, Case{"103", "礼包码格式错误"},
          Case{"104", "礼包码不存在或类型错误"}, Case{"105", "礼包码维护中"},
          Case{"106", "礼包码尚未开启"}, Case{"107", "礼包码已过期"}, Case{"108", "礼包码已被使用"},
          Case{"109", "服务器开小差了，请重试！"}, Case{"110", "请求非法"},
          Case{"111", "礼包编号不能为空"}, Case{"112", "112"}, Case{"113", ""},
          Case{"114", "礼包验证中，请稍后"}, Case{"115", "礼包码不存在"},
          Case{"116", "设备号为空或格式错误"}, Case{"999", ""}}) {
        SCOPED_TRACE(c.code);
        // Toasts pile up over the loop, and the count below is for one code.
        device.toasts.clear();
        service.SetGiftCode(c.code);
        EXPECT_EQ(Redeem("GIFT1"), std::string(c.code) == "100");
        ASSERT_EQ(device.toasts.size(), 1u) << "every readable code shows its toast";
        EXPECT_EQ(device.toasts[0], c.message);
        EXPECT_TRUE(Logged(std::string("------code:") + c.code + " message" + c.message));
    }
}

TEST_F(SorvikGiftCodeTest, AnUnreadableOrLostAnswerGrantsNothingAndShowsNothing) {
    for (ServiceAnswer answer : {ServiceAnswer::Unreadable, ServiceAnswer::Dropped}) {
        service.SetGiftAnswer(answer);
        EXPECT_FALSE(Redeem("GIFT1"));
        EXPECT_TRUE(device.toasts.empty());
    }
    EXPECT_TRUE(Logged("gift code answer cannot be read; nothing granted"));
}

TEST_F(SorvikGiftCodeTest, TwoCodesInFlightCallTheCallbackStoredLast) {
    int first = 0;
    int second = 0;
    manager->UseActivityKey("A", true, [&first] { ++first; });
    // The manager holds one callback, so B's replaces A's before either answer is handled. Both
    // answers then run B's, which leaves first at 0 and second at 2.
    manager->UseActivityKey("B", true, [&second] { ++second; });
    Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(device.toasts.size(), 2u);
}

TEST_F(SorvikGiftCodeTest, TheIdentityIsWrittenOnceAndReadBackFromItsUtidLine) {
    const std::string id = manager->GetDeveiceId(true);
    // The wall clock reads 10:00 on 2026-03-14 and is counted from midnight, 1 January 1970,
    // without a time zone. That is 28800 seconds more than the request timestamp 1773453600 for
    // the same moment, which counts from 08:00.
    EXPECT_EQ(id, "1773482400000") << "milliseconds of the local clock since 1970";
    // A newly made number would now end in 460000, so an equal result shows that the stored one
    // was used.
    clock.AdvanceSeconds(60);
    EXPECT_EQ(manager->GetDeveiceId(true), id) << "the same identity twice";
    EXPECT_EQ(Read(IdentityFile()), "utid:" + id);

    // A file written by another of the studio's games: other text first, then the utid line.
    std::ofstream(IdentityFile(), std::ios::binary | std::ios::trunc) << "hello\r\nutid:42\n";
    manager->uniqueId.clear();
    EXPECT_EQ(manager->GetDeveiceId(true), "42");
    EXPECT_TRUE(Logged("读取的第1条数据为：utid:42"));
    // The temporary stream closes at the end of this statement, so the file is already empty on
    // disk when the next line reads it.
    std::ofstream(IdentityFile(), std::ios::binary | std::ios::trunc) << "";
    EXPECT_EQ(manager->GetDeveiceId(true), "42") << "an empty file leaves the identity";
    EXPECT_TRUE(Logged("读取失败"));

    // Without permission each call makes a fresh number and writes nothing.
    const std::string before = Read(IdentityFile());
    const std::string a = manager->GetDeveiceId(false);
    // The fake clock stands still between calls, so a number taken from it can differ only after
    // this step.
    clock.AdvanceSeconds(1);
    const std::string b = manager->GetDeveiceId(false);
    EXPECT_NE(a, b);
    EXPECT_EQ(Read(IdentityFile()), before);
}

TEST_F(SorvikGiftCodeTest, WithoutSharedStorageTheIdentityIsEmpty) {
    manager->sharedStorageRoot.clear();
    // Joined to an empty root, these two would form a path at the top of the file system. The last
    // check makes sure that no folder was created there.
    manager->fileDir = "/tarnixgame";
    manager->txtDir = "/tarnix.txt";
    EXPECT_EQ(manager->GetDeveiceId(true), "");
    EXPECT_FALSE(std::filesystem::exists("/tarnixgame"));
}

// The text after the last dot must be a whole number, with spaces around it and a sign allowed.
// "1.0." leaves an empty piece, "1.7b" has a letter after the digit, and 3000000000 exceeds the
// 32-bit limit of 2147483647, so all three give 0. Without a dot the whole text counts, as in
// "42".
TEST(SorvikHelpersTest, OnlyTheLastPieceOfAVersionCountsAndNoNumberCountsAsZero) {
    for (const auto& [version, number] : {std::pair{"2.0.7", 7},
                                          {"1.2.15", 15},
                                          {"3.15", 15},
                                          {"42", 42},
                                          {"1.2.x", 0},
                                          {"1.0.", 0},
                                          {"", 0},
                                          {"1.2. 9 ", 9},
                                          {"1.+3", 3},
                                          {"1.-3", -3},
                                          {"1.3000000000", 0},
                                          {"1.7b", 0}}) {
        EXPECT_EQ(SorvikManager::LastVersionNumber(version), number) << version;
    }
}

TEST(SorvikHelpersTest, AnswersAreReadByFieldNameAndAnythingButAnObjectIsUnreadable) {
    const auto cud =
        ReadCheckUpdateData(R"({"code":100,"extra":[1],"result":{"force_update":"2","tiptxt":null,)"
                            R"("last_client_version":"1.0.7"}})");
    ASSERT_TRUE(cud);
    EXPECT_EQ(cud->code, "100") << "a number is taken in its text";
    ASSERT_TRUE(cud->result);
    EXPECT_EQ(cud->result->force_update, "2");
    EXPECT_EQ(cud->result->tiptxt, "") << "missing or null: empty";
    EXPECT_EQ(cud->result->msg, "");
    // A result that is not an object leaves only that part empty; the outer answer is still
    // readable.
    EXPECT_FALSE(ReadCheckUpdateData(R"({"code":"100","result":"none"})")->result);
    for (const char* body : {"", "null", "[]", "\"100\"", "{\"code\":", "<html>"}) {
        EXPECT_FALSE(ReadCheckUpdateData(body)) << body;
        EXPECT_FALSE(ReadActivityKeyData(body)) << body;
    }
}

TEST(SorvikHelpersTest, TheTimestampRoundsHalvesToEvenAndTheDigestIsLowerCaseHex) {
    testing::FakeClock fake;
    Platform::SetClock(&fake);
    const int64_t epoch8 = FakeClock::TicksOf(1970, 1, 1, 8);
    // Tenths of a second around the 08:00 epoch. 1.5 and 2.5 both give 2, since a half goes to the
    // even neighbour, and 3.5 gives 4. Below the epoch, -0.5 gives "0" without a minus sign and
    // -1.5 gives "-2".
    for (const auto& [tenths, expected] : {std::pair{4, "0"},
                                           {5, "0"},
                                           {6, "1"},
                                           {15, "2"},
                                           {25, "2"},
                                           {35, "4"},
                                           {-5, "0"},
                                           {-15, "-2"}}) {
        fake.SetTicks(epoch8 + tenths * kTicksPerSecond / 10);
        EXPECT_EQ(SorvikManager::GetTimeSpan(), expected) << tenths << " tenths";
    }
    // The platform holds a pointer to the local clock, which must be withdrawn before the test
    // returns.
    Platform::SetClock(nullptr);
    EXPECT_EQ(SorvikManager::MD5Str(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digest is taken over the UTF-8 bytes, three for this character.
    EXPECT_EQ(SorvikManager::MD5Str("中"), "aed1dfbc31703955e64806b799b67645");
}

}  // namespace
}  // namespace zorbel
