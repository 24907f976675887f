// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/signature.h"

#include "online/servers.h"
#include "store/temporary_folder.h"

#include <gtest/gtest.h>

using namespace circuidex;
using namespace circuidex::online;
using namespace circuidex::test;

namespace {

// The well-known program whose forms ours are; false when the command fails.
bool minisign(const TemporaryFolder &folder, const std::string &options)
{
    const std::string command = "cd '" + folder.path().string() + "' && minisign " + options + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

TEST(Signature, OursAreTakenByMinisignAndItsByUs)
{
    const TemporaryFolder folder;
    if (std::system("command -v minisign >/dev/null") != 0)
        GTEST_SKIP() << "no minisign here";
    const SecretKey key = newKey();
    const std::string message = "# Circuidex miseajour.zip 7\n";
    layDown(folder / "notre.pub", publicKeyText(key.publicKey()));
    layDown(folder / "notre.sec", secretKeyText(key));
    layDown(folder / "m", message);
    layDown(folder / "m.minisig", sign(key, message, "miseajour.zip 7"));
    EXPECT_TRUE(minisign(folder, "-V -p notre.pub -m m"));
    layDown(folder / "m.minisig", sign(key, message + " ", "miseajour.zip 7"));
    EXPECT_FALSE(minisign(folder, "-V -p notre.pub -m m"));

    ASSERT_TRUE(minisign(folder, "-G -W -p leur.pub -s leur.sec"));
    const auto theirs = parsePublicKey(content(folder / "leur.pub"));
    ASSERT_TRUE(theirs && parseSecretKey(content(folder / "leur.sec")));
    for (const char *kind : {"", "-l "}) { // prehashed and legacy
        ASSERT_TRUE(minisign(folder, std::string("-S ") + kind + "-s leur.sec -m m -t 'le mien'"));
        const std::string signature = content(folder / "m.minisig");
        EXPECT_EQ(signatureFault(*theirs, message, signature), "") << kind;
        EXPECT_NE(signatureFault(*theirs, message + "x", signature), "") << kind;
        EXPECT_NE(signatureFault(key.publicKey(), message, signature), "") << kind;
    }
    ASSERT_TRUE(minisign(folder, "-S -s notre.sec -m m"));
    EXPECT_EQ(signatureFault(key.publicKey(), message, content(folder / "m.minisig")), "");
}

TEST(Signature, NotOneByteOfItMayChange)
{
    const SecretKey key = newKey();
    const std::string good = sign(key, "message", "7");
    ASSERT_EQ(signatureFault(key.publicKey(), "message", good), "");
    const std::size_t begin = good.find('\n') + 1; // the first comment is nobody's
    for (std::size_t at = begin; at + 1 < good.size(); ++at) {
        std::string bad = good;
        bad[at] = bad[at] == 'A' ? 'B' : 'A';
        EXPECT_NE(signatureFault(key.publicKey(), "message", bad), "") << at;
        EXPECT_NE(signatureFault(key.publicKey(), "message", good.substr(0, at)), "") << at;
    }
    std::string secret = secretKeyText(key);
    secret[secret.size() - 60] ^= 1;
    EXPECT_FALSE(parseSecretKey(secret));
}

TEST(Servers, AreReadAsAnEditorMayHaveSavedThem)
{
    const TemporaryFolder folder;
    EXPECT_EQ(readServers(folder.path()).maj, "");
    EXPECT_FALSE(readServers(folder.path()).unreadable);
    for (const char *mark : {"", "\xEF\xBB\xBF"}) {
        layDown(folder / "Serveurs.INI",
                std::string(mark) + "[Serveurs]\nMaj = http://a:8080\ncle=RWQ\ncontact=a@b.fr\n");
        const Servers servers = readServers(folder.path());
        EXPECT_EQ(servers.maj + "|" + servers.cle + "|" + servers.contact + "|" + servers.site,
                  "http://a:8080|RWQ|a@b.fr|");
    }
    layDown(folder / "Serveurs.INI", std::string("\xFF\xFE[\0s\0e\0r\0", 10)); // UTF-16
    EXPECT_TRUE(readServers(folder.path()).unreadable);
}

}
