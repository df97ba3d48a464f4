/*
 * Checks SimpleCrypt, the settings cipher and its key lookup, HMAC-SHA256 and AES, mostly through
 * stored bytes and error codes. A slot ending in _data fills a table, and Qt Test runs the slot of
 * the same name without that ending once for each row. The SimpleCrypt tests read or alter the
 * header, where byte 0 is the version and byte 1 the flags. The key lookup tests work on one
 * shared key store entry and on real file modes, so they put both back at the end. An expected
 * warning is announced before the call that causes it, and the test fails if it does not come.
 */
#include "foundation/crypt/HmacSha256.h"
#include "foundation/crypt/ICrypt.h"
#include "foundation/crypt/QAESEncryption.h"
#include "foundation/crypt/SettingsCipherKey.h"
#include "foundation/crypt/SimpleCrypt.h"
#include "platform/SecretStore.h"
#include "testsupport/FileMode.h"
#include "testsupport/TestMain.h"

#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// The stored texts in goldenCipherTexts were made under this value, so changing it makes them
// unreadable.
constexpr quint64 kTestKey = 0x0123456789abcdefULL;

// fromHex() skips characters that are not hex digits, so a mistyped vector comes out shorter
// instead of raising an error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Four blocks of 16 bytes, enough for the chaining modes to differ from one another. It stays
// lower-case hex because aesSp800_38a compares it directly with the output of toHex().
const char* const kPlain800_38A = "6bc1bee22e409f96e93d7e117393172a"
                                  "ae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52ef"
                                  "f69f2445df4f9b17ad2b417be66c3710";
const char* const kIv800_38A = "000102030405060708090a0b0c0d0e0f";
// The three keys have 16, 24 and 32 bytes, one for each AES level, and serve both the key
// expansion and the mode tests.
const char* const kKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char* const kKey192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const char* const kKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";

} // namespace

class TestCiphers : public QObject
{
    Q_OBJECT
private slots:
    // --- SimpleCrypt -------------------------------------------------------

    void emptyTextLayout()
    {
        SimpleCrypt crypt(kTestKey);
        const QByteArray cipher = crypt.encryptToByteArray(QString());
        // With no payload only the frame is left: version, flags, one random byte and a checksum
        // of two bytes, 1 + 1 + 1 + 2 = 5.
        QCOMPARE(cipher.size(), 5);
        QCOMPARE(int(cipher.at(0)), 3);
        QCOMPARE(int(cipher.at(1)), 0x02);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);

        const QByteArray plain = crypt.decryptToByteArray(cipher);
        QVERIFY(plain.isEmpty());
        // Empty but not null marks a successfully decrypted empty value; the failure tests below
        // expect null.
        QVERIFY(!plain.isNull());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }

    void compressionChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        // Under the default modes the checksum flag 0x02 is set, and compression adds 0x01 only
        // where it pays off, which five characters do not allow.
        QTest::newRow("short stays plain") << "hello" << 0x02;
        // 1200 characters of one repeated pattern shrink well, so both bits are set: 0x02 | 0x01 =
        // 0x03.
        QTest::newRow("repetitive is compressed") << QString(QStringLiteral("abcabc")).repeated(200) << 0x03;
        // These characters do not exist in Latin-1, so a conversion through it anywhere on the way
        // would lose them.
        QTest::newRow("non-Latin text") << QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442 \u20AC") << 0x02;
    }
    void compressionChoice()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        SimpleCrypt crypt(kTestKey);
        const QByteArray cipher = crypt.encryptToByteArray(text);
        QCOMPARE(int(cipher.at(1)), flags);
        QCOMPARE(crypt.decryptToString(cipher), text);
        // The text form has its own pair of methods, so it gets a round trip of its own.
        QCOMPARE(crypt.decryptToString(crypt.encryptToString(text)), text);
    }

    void everyModeRoundTrips_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<int>("flags");
        // The flags add up from one bit for each choice: compression 0x01, checksum 0x02, hash
        // 0x04. Compression with a hash gives 0x01 | 0x04 = 0x05.
        QTest::newRow("always, hash") << int(SimpleCrypt::CompressionAlways) << int(SimpleCrypt::ProtectionHash) << 0x05;
        QTest::newRow("never, none") << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionNone) << 0x00;
        QTest::newRow("never, checksum") << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionChecksum) << 0x02;
        QTest::newRow("always, none") << int(SimpleCrypt::CompressionAlways) << int(SimpleCrypt::ProtectionNone) << 0x01;
    }
    void everyModeRoundTrips()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(int, flags);
        SimpleCrypt writer(kTestKey);
        writer.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        writer.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        // 15 characters of text and three raw bytes. The 0xff cannot occur in UTF-8, so the round
        // trip fails if the bytes pass through a text conversion.
        const QByteArray plain("settings value \x01\x02\xff", 18);
        const QByteArray cipher = writer.encryptToByteArray(plain);
        QCOMPARE(int(cipher.at(1)), flags);
        // The reader uses the default modes: decryption follows the flags.
        SimpleCrypt reader(kTestKey);
        QCOMPARE(reader.decryptToByteArray(cipher), plain);
    }

    void tamperingIsDetected_data()
    {
        QTest::addColumn<int>("protection");
        QTest::newRow("checksum") << int(SimpleCrypt::ProtectionChecksum);
        QTest::newRow("hash") << int(SimpleCrypt::ProtectionHash);
    }
    void tamperingIsDetected()
    {
        QFETCH(int, protection);
        SimpleCrypt crypt(kTestKey);
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        QByteArray cipher = crypt.encryptToByteArray(QStringLiteral("token-1234567890"));
        // Only the lowest bit of the last byte changes. The header stays intact, so the error must
        // come from the integrity check and not from the version or the flags.
        cipher[cipher.size() - 1] = char(cipher.at(cipher.size() - 1) ^ 0x01);
        QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void truncatedProtectionField()
    {
        SimpleCrypt crypt(kTestKey);
        // Version, checksum flag, one random byte and one byte short of a checksum.
        QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x02\x10\x20", 4)).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        // Flag 0x04 announces a hash, and two bytes follow the random byte. They would do for a
        // checksum, so the reader has to take the field length from the flag.
        QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x04\x10\x20\x30", 5)).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void badVersion()
    {
        SimpleCrypt crypt(kTestKey);
        QByteArray cipher = crypt.encryptToByteArray(QStringLiteral("x"));
        // Written data carries version 3; the rest of the cipher text is left as it was, so the
        // version byte alone causes the refusal.
        cipher[0] = 4;
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void emptyCipherKeepsLastError()
    {
        SimpleCrypt crypt(kTestKey);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        // Puts a known error in place first, which the empty input below must leave untouched.
        crypt.decryptToByteArray(QByteArray("\x07", 1));
        QTest::ignoreMessage(QtWarningMsg, "Empty cypher");
        QVERIFY(crypt.decryptToByteArray(QByteArray()).isEmpty());
        // An empty input returns early without setting an error, so after it lastError() still
        // describes the call before.
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void noKey()
    {
        // The default constructor sets no key, and both directions must then report that instead
        // of working with some default.
        SimpleCrypt crypt;
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.encryptToByteArray(QStringLiteral("x")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(crypt.decryptToString(QStringLiteral("AwI=")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
    }

    void wrongKeyFails()
    {
        SimpleCrypt writer(kTestKey);
        const QString cipher = writer.encryptToString(QStringLiteral("password"));
        // The neighbouring key differs only in its low bits. Nothing in the header names the key,
        // so a wrong one shows up only through the checksum.
        SimpleCrypt reader(kTestKey + 1);
        // Null, not just empty, so a caller can tell the failure from a stored empty text.
        QVERIFY(reader.decryptToString(cipher).isNull());
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void failedDecompressionIsAnError()
    {
        // A payload stored plain, then marked compressed: its checksum still
        // holds, its length field is plausible, but it is no compressed stream.
        SimpleCrypt crypt(kTestKey);
        // Keeps the payload exactly as given, so that the flag set below is the only sign of
        // compression.
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        // qUncompress() expects the plain length in four big-endian bytes before the stream. Here
        // it says 0x18 = 24, the length of the text that follows, so the length gives no reason to
        // refuse.
        QByteArray cipher = crypt.encryptToByteArray(QByteArray("\0\0\0\x18", 4) + "not a zlib stream at all");
        // The flag can be set afterwards because the checksum does not cover the header.
        cipher[1] = char(cipher.at(1) | SimpleCrypt::CryptoFlagCompression);
        QTest::ignoreMessage(QtWarningMsg, "Decompression failed.");
        QVERIFY(crypt.decryptToByteArray(cipher).isNull());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorDecompressionFailed);
    }

    // A compressed payload of a few kilobytes can stand for gigabytes: it is
    // never inflated past the cap, whatever its length field says.
    void compressedPayloadIsCapped_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // One byte over the cap, all zeros, which deflate shrinks to a tiny part. qCompress() puts
        // the true length in front, so this payload openly declares too much.
        const QByteArray bomb = qCompress(QByteArray(int(SimpleCrypt::kMaxPlainBytes) + 1, '\0'), 9);
        QTest::newRow("declares more than the cap") << bomb;
        QByteArray lying = bomb;
        // Overwrites the four length bytes with 0, 0, 0 and 100. The stream still inflates past
        // the cap, so the limit has to hold while inflating and not only for the declared length.
        lying[0] = lying[1] = lying[2] = 0;
        lying[3] = char(100);
        QTest::newRow("declares 100 bytes, inflates past the cap") << lying;
        QByteArray huge = qCompress(QByteArray("x"), 9);
        // The length bytes 00 00 00 01 become 20 00 00 01, that is 512 MiB and one byte, although
        // the stream holds a single byte. The declared length alone must lead to refusal.
        huge[0] = char(0x20); // 512 MiB
        QTest::newRow("declares 512 MiB") << huge;
    }
    void compressedPayloadIsCapped()
    {
        QFETCH(QByteArray, payload);
        // Guards the test itself: the payload has to be small for the case to show a small input
        // standing for a large output.
        QVERIFY(payload.size() < 64 * 1024);
        SimpleCrypt crypt(kTestKey);
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        QByteArray cipher = crypt.encryptToByteArray(payload);
        cipher[1] = char(cipher.at(1) | SimpleCrypt::CryptoFlagCompression);
        QTest::ignoreMessage(QtWarningMsg, "Deciphered value is too large.");
        QVERIFY(crypt.decryptToByteArray(cipher).isNull());
        // A size over the cap has its own error, apart from ErrorDecompressionFailed for a broken
        // stream.
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorTooLarge);
    }

    void compressedEmptyPayloadIsEmptySuccess()
    {
        SimpleCrypt crypt(kTestKey);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        const QByteArray cipher = crypt.encryptToByteArray(QByteArray(""));
        // CompressionAlways sets the flag even where there is nothing to compress, so the reader
        // has to inflate a payload of length zero.
        QCOMPARE(int(cipher.at(1)), 0x03);
        const QByteArray plain = crypt.decryptToByteArray(cipher);
        QVERIFY(plain.isEmpty());
        // The result alone looks like a failure to a caller that tests isEmpty(); the error code
        // shows that it is none.
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }

    void goldenCipherTexts_data()
    {
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("plain");
        // Made under the test key by an earlier build: the stored format must
        // stay readable.
        QTest::newRow("plain") << "AwJyXAPCwOmmyAvmPtLB8LrVXeNp" << "Hello, settings!";
        QTest::newRow("compressed") << "AwM2mCCpzotgGSzSSfSh0sD0KFJJ9IscExLoff9z" << QString(QStringLiteral("0123456789")).repeated(20);
        QTest::newRow("empty") << "AwKyf9Q=" << "";
    }
    // Only reading is compared. Encryption puts a random byte into its output, so a fresh cipher
    // text need not equal the stored one.
    void goldenCipherTexts()
    {
        QFETCH(QString, cipher);
        QFETCH(QString, plain);
        SimpleCrypt crypt(kTestKey);
        QCOMPARE(crypt.decryptToString(cipher), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }

    // --- settings cipher ---------------------------------------------------

    void settingsCipher()
    {
        // An empty cipher text reads as an empty value, which suits a setting that was never
        // stored.
        QCOMPARE(Orm::Ifaces::ICrypt::decrypt(QString()), QString());
        const QString emptyCipher = Orm::Ifaces::ICrypt::encrypt(QString());
        // An encrypted empty value still has a cipher text, so it can be told from a setting that
        // holds nothing.
        QVERIFY(!emptyCipher.isEmpty());
        const QString back = Orm::Ifaces::ICrypt::decrypt(emptyCipher);
        QVERIFY(back.isEmpty());
        QVERIFY(!back.isNull());

        const QString cipher = Orm::Ifaces::ICrypt::encrypt(QStringLiteral("s3cr\u00E9t"));
        QVERIFY(!cipher.contains(QStringLiteral("s3cr")));
        QCOMPARE(Orm::Ifaces::ICrypt::decrypt(cipher), QStringLiteral("s3cr\u00E9t"));

        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        // Text that was never encrypted gives null, unlike the empty but non-null result for a
        // stored empty value above.
        QVERIFY(Orm::Ifaces::ICrypt::decrypt(QStringLiteral("plain text")).isNull());
    }

    void settingsCipherKeyComesFromKeyStore()
    {
        using Orm::Ifaces::SettingsCipherKey;
        // Clears any entry already there, since the first comparison needs an empty key store.
        platform::SecretStore::remove(SettingsCipherKey::kStoreService, SettingsCipherKey::kStoreAccount);
        QCOMPARE(SettingsCipherKey::resolve(), SettingsCipherKey::builtInKey());

        // The entry is hex text, and the line end after the 16 digits must not spoil it. Leading
        // zeros are fine: the value is 0xdeadbeef.
        QVERIFY(platform::SecretStore::write(SettingsCipherKey::kStoreService, SettingsCipherKey::kStoreAccount,
                                             QByteArray("00000000deadbeef\n")));
        // The new value shows at once, so resolve() must look into the store again on each call
        // and not keep its first answer.
        QCOMPARE(SettingsCipherKey::resolve(), quint64(0xdeadbeef));

        QVERIFY(platform::SecretStore::write(SettingsCipherKey::kStoreService, SettingsCipherKey::kStoreAccount,
                                             QByteArray("not hex")));
        // The expression needs to match only part of the warning, so the rest of its wording may
        // change.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("built-in key applies")));
        QCOMPARE(SettingsCipherKey::resolve(), SettingsCipherKey::builtInKey());
        // Later tests would otherwise find the unusable entry.
        platform::SecretStore::remove(SettingsCipherKey::kStoreService, SettingsCipherKey::kStoreAccount);
    }

    // A key others could have written, or a FIFO that blocks its reader, is
    // not used: the built-in key applies and a warning says why.
    void keyStoreEntryMustBePrivate_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo" << "is not a regular file";
        QTest::newRow("file writable by others") << "file" << "is writable by others";
        QTest::newRow("folder writable by others") << "folder" << "lies in a folder writable by others";
        // The check reaches two levels up: whoever can write to the parent could replace the whole
        // service folder.
        QTest::newRow("key rings writable by others") << "keyrings" << "lies in a folder writable by others";
    }
    void keyStoreEntryMustBePrivate()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        using Orm::Ifaces::SettingsCipherKey;
        // Each row starts from a valid entry, and the fault is then made on the files themselves.
        QVERIFY(platform::SecretStore::write(SettingsCipherKey::kStoreService, SettingsCipherKey::kStoreAccount,
                                             QByteArray("00000000deadbeef")));
        // Rebuilds the path the store uses, keyrings/service/account under the generic data
        // location. If that layout changes, this has to change with it.
        const QString keyrings = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/keyrings");
        const QString folder = keyrings + QLatin1Char('/') + SettingsCipherKey::kStoreService;
        const QString entry = folder + QLatin1Char('/') + SettingsCipherKey::kStoreAccount;
        // write() must leave the entry and both folders closed to others; otherwise the faults
        // made below would not be the only ones.
        QCOMPARE(testsupport::fileModeOf(entry), 0600u);
        QCOMPARE(testsupport::fileModeOf(folder), 0700u);
        QCOMPARE(testsupport::fileModeOf(keyrings), 0700u);
        // Shows that the entry is accepted before the fault, so the built-in key at the end can
        // only be due to the fault.
        QCOMPARE(SettingsCipherKey::resolve(), quint64(0xdeadbeef));
        if (fault == QLatin1String("fifo")) {
            // The FIFO takes the place of the file under the same name and with mode 0600, so only
            // its type is wrong. Opening a FIFO for reading normally waits for a writer, so a
            // lookup that did so would hang here.
            QVERIFY(QFile::remove(entry));
            QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        } else {
            const QString path = fault == QLatin1String("file") ? entry
                                 : fault == QLatin1String("folder") ? folder
                                                                    : keyrings;
            // Folders get 0777 and not 0666, because without the execute bit the entry below them
            // could not be reached and another fault would show.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), fault == QLatin1String("file") ? 0666 : 0777), 0);
        }
        // A plain string has to match the whole warning, so the entry's name and the reason are
        // both checked.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("The key store entry %1/%2 %3; it is not used")
                                                          .arg(SettingsCipherKey::kStoreService,
                                                               SettingsCipherKey::kStoreAccount, reason)));
        QCOMPARE(SettingsCipherKey::resolve(), SettingsCipherKey::builtInKey());
        // The entry goes and the folder modes return to 0700, which the next row expects to find
        // exactly.
        QFile::remove(entry);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        ::chmod(QFile::encodeName(keyrings).constData(), 0700);
    }

    // --- HMAC-SHA256 -------------------------------------------------------

    void hmacRfc4231_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("case 1") << QByteArray(20, '\x0b') << "Hi There"
                                << hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
        QTest::newRow("case 2") << QByteArray("Jefe") << "what do ya want for nothing?"
                                << hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
        // Only the first 16 bytes of this digest are given, so the comparison below is made on a
        // prefix.
        QTest::newRow("case 5 (truncated)") << QByteArray(20, '\x0c') << "Test With Truncation"
                                            << hex("a3b6167473100ee06e0c796c2955552b");
        // 131 bytes exceed the 64-byte block of SHA-256, so this key is hashed before use; the
        // keys of cases 1, 2 and 5 are padded instead.
        QTest::newRow("case 6") << QByteArray(131, '\xaa') << "Test Using Larger Than Block-Size Key - Hash Key First"
                                << hex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
        QTest::newRow("case 7") << QByteArray(131, '\xaa')
                                << "This is a test using a larger than block-size key and a larger than block-size "
                                   "data. The key needs to be hashed before being used by the HMAC algorithm."
                                << hex("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
    }
    void hmacRfc4231()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, message);
        QFETCH(QByteArray, digest);
        const QByteArray result = HmacSha256(message, key);
        // The length is checked separately, as the prefix comparison would not notice surplus
        // bytes.
        QCOMPARE(result.size(), 32);
        QCOMPARE(result.left(digest.size()).toHex(), digest.toHex());
    }

    void hmacLongKeyIsHashedFirst()
    {
        // 65 bytes is the shortest key that no longer fits the 64-byte block. HMAC replaces it
        // with its SHA-256 digest, so passing that digest as the key must give the same result.
        const QByteArray key(65, 'k');
        const QByteArray hashed = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        QCOMPARE(HmacSha256(QStringLiteral("m\u00E4"), key), HmacSha256(QStringLiteral("m\u00E4"), hashed));
    }

    // --- AES ---------------------------------------------------------------

    void aesFips197_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("AES-128") << int(QAESEncryption::AES_128) << hex("000102030405060708090a0b0c0d0e0f")
                                 << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("AES-192") << int(QAESEncryption::AES_192)
                                 << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                                 << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("AES-256") << int(QAESEncryption::AES_256)
                                 << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                                 << hex("8ea2b7ca516745bfeafc49904b496089");
    }
    void aesFips197()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        // Exactly one block. The cipher text is compared in full, so an extra padding block would
        // fail the test.
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        const auto aes = QAESEncryption::Aes(level);
        QCOMPARE(QAESEncryption::Crypt(aes, QAESEncryption::ECB, plain, key).toHex(), cipher.toHex());
        QCOMPARE(QAESEncryption::Decrypt(aes, QAESEncryption::ECB, cipher, key).toHex(), plain.toHex());
    }

    void aesKeyExpansion_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("lastWord");
        // The size is one 16-byte round key more than the number of rounds: 10, 12 and 14 rounds
        // give 176, 208 and 240 bytes.
        QTest::newRow("AES-128") << int(QAESEncryption::AES_128) << hex(kKey128) << 176 << hex("b6630ca6");
        QTest::newRow("AES-192") << int(QAESEncryption::AES_192) << hex(kKey192) << 208 << hex("01002202");
        QTest::newRow("AES-256") << int(QAESEncryption::AES_256) << hex(kKey256) << 240 << hex("706c631e");
    }
    void aesKeyExpansion()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, key);
        QFETCH(int, size);
        QFETCH(QByteArray, lastWord);
        const QByteArray expanded = QAESEncryption::ExpandKey(QAESEncryption::Aes(level), QAESEncryption::ECB, key);
        QCOMPARE(expanded.size(), size);
        // The expanded key begins with the key itself, and the rounds derive the rest from it.
        QCOMPARE(expanded.left(key.size()), key);
        // Each derived word depends on earlier ones, so a mistake along the way nearly always
        // shows in the last four bytes.
        QCOMPARE(expanded.right(4).toHex(), lastWord.toHex());
    }

    void aesSp800_38a_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        // Level and mode both travel as plain int columns, so swapping them in a row would still
        // compile. The order is level, mode, key, cipher text.
        const int ecb = QAESEncryption::ECB, cbc = QAESEncryption::CBC, cfb = QAESEncryption::CFB, ofb = QAESEncryption::OFB;
        const int a128 = QAESEncryption::AES_128, a192 = QAESEncryption::AES_192, a256 = QAESEncryption::AES_256;
        QTest::newRow("ECB-AES128") << a128 << ecb << hex(kKey128)
                                    << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                           "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
        QTest::newRow("CBC-AES128") << a128 << cbc << hex(kKey128)
                                    << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                           "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        QTest::newRow("CFB128-AES128") << a128 << cfb << hex(kKey128)
                                       << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                              "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
        // The first 16 bytes equal those of the CFB row: both modes encrypt the vector and XOR it
        // with the plain text. From the second block on they feed back different data and part
        // ways.
        QTest::newRow("OFB-AES128") << a128 << ofb << hex(kKey128)
                                    << hex("3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
                                           "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e");
        QTest::newRow("ECB-AES192") << a192 << ecb << hex(kKey192)
                                    << hex("bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                                           "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
        QTest::newRow("CBC-AES192") << a192 << cbc << hex(kKey192)
                                    << hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                                           "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd");
        QTest::newRow("CFB128-AES192") << a192 << cfb << hex(kKey192)
                                       << hex("cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
                                              "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff");
        QTest::newRow("OFB-AES192") << a192 << ofb << hex(kKey192)
                                    << hex("cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
                                           "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a");
        QTest::newRow("ECB-AES256") << a256 << ecb << hex(kKey256)
                                    << hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                                           "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
        QTest::newRow("CBC-AES256") << a256 << cbc << hex(kKey256)
                                    << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                           "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
        QTest::newRow("CFB128-AES256") << a256 << cfb << hex(kKey256)
                                       << hex("dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
                                              "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471");
        QTest::newRow("OFB-AES256") << a256 << ofb << hex(kKey256)
                                    << hex("dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
                                           "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484");
    }
    void aesSp800_38a()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        const QByteArray plain = hex(kPlain800_38A);
        const QByteArray iv = hex(kIv800_38A);
        // The 64 bytes are whole blocks, so PKCS7 adds nothing here and the result has the length
        // of the vector.
        QAESEncryption aes(QAESEncryption::Aes(level), QAESEncryption::Mode(mode), QAESEncryption::PKCS7);
        // The vector is passed in ECB mode too and must have no effect there, since the ECB rows
        // are made without one.
        QCOMPARE(aes.encode(plain, key, iv).toHex(), cipher.toHex());
        QCOMPARE(aes.decode(cipher, key, iv).toHex(), QByteArray(kPlain800_38A));
    }

    void aesRefusesBadInput_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        // The key is valid in this row, so only the vector, one byte short of a block, can cause
        // the refusal.
        QTest::newRow("CBC, 15-byte vector") << int(QAESEncryption::AES_128) << int(QAESEncryption::CBC)
                                             << QByteArray(16, 'k') << QByteArray(15, 'v');
        QTest::newRow("OFB, no vector") << int(QAESEncryption::AES_128) << int(QAESEncryption::OFB)
                                        << QByteArray(16, 'k') << QByteArray();
        QTest::newRow("128-bit, short key") << int(QAESEncryption::AES_128) << int(QAESEncryption::ECB)
                                            << QByteArray(15, 'k') << QByteArray();
        // The key has to fit the level exactly: 16 bytes are valid for AES-128 but not for
        // AES-256.
        QTest::newRow("256-bit, 128-bit key") << int(QAESEncryption::AES_256) << int(QAESEncryption::CBC)
                                              << QByteArray(16, 'k') << QByteArray(16, 'v');
        // A key that is too long, 32 bytes instead of 24, is refused as well and not cut to size.
        QTest::newRow("192-bit, long key") << int(QAESEncryption::AES_192) << int(QAESEncryption::CFB)
                                           << QByteArray(32, 'k') << QByteArray(16, 'v');
        QTest::newRow("empty key") << int(QAESEncryption::AES_128) << int(QAESEncryption::ECB) << QByteArray()
                                   << QByteArray();
    }
    void aesRefusesBadInput()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        const auto aes = QAESEncryption::Aes(level);
        const auto m = QAESEncryption::Mode(mode);
        // The data is two whole blocks, so its length gives no reason to refuse. An empty result
        // is how both directions report bad input.
        QVERIFY(QAESEncryption::Crypt(aes, m, QByteArray(32, 'd'), key, iv).isEmpty());
        QVERIFY(QAESEncryption::Decrypt(aes, m, QByteArray(32, 'd'), key, iv).isEmpty());
    }

    void aesPadding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("tail");
        // Aligned data gets no padding here, whereas standard PKCS#7 would add a whole block of
        // sixteen 0x10 bytes.
        QTest::newRow("PKCS7 aligned: none") << int(QAESEncryption::PKCS7) << 16 << QByteArray();
        // 17 bytes need 15 more to reach 32, and each added byte holds that count, 0x0f.
        QTest::newRow("PKCS7 17 bytes") << int(QAESEncryption::PKCS7) << 17 << QByteArray(15, '\x0f');
        QTest::newRow("ZERO 10 bytes") << int(QAESEncryption::ZERO) << 10 << QByteArray(6, '\0');
        // One 0x80 marker and then zeros, 13 + 3 = 16. The explicit length keeps the zeros, at
        // which the literal would otherwise end.
        QTest::newRow("ISO 13 bytes") << int(QAESEncryption::ISO) << 13 << QByteArray("\x80\0\0", 3);
        QTest::newRow("ISO aligned: none") << int(QAESEncryption::ISO) << 32 << QByteArray();
    }
    void aesPadding()
    {
        QFETCH(int, padding);
        QFETCH(int, length);
        QFETCH(QByteArray, tail);
        const QByteArray key(16, 'k');
        const QByteArray plain(length, 'p');
        const auto pad = QAESEncryption::Padding(padding);
        const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::CBC, plain, key,
                                                        QByteArray(16, 'v'), pad);
        QCOMPARE(cipher.size(), length + tail.size());
        const QByteArray decoded = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::CBC, cipher,
                                                           key, QByteArray(16, 'v'), pad);
        // Decrypt() leaves the padding in place; taking it off is a separate call to
        // RemovePadding().
        QCOMPARE(decoded, plain + tail);
        // Data that got no padding must not be stripped, because plain bytes that happen to look
        // like padding would be lost.
        if (!tail.isEmpty())
            QCOMPARE(QAESEncryption::RemovePadding(decoded, pad), plain);
    }

    void aesDecodeOfBrokenLength()
    {
        // A cipher text that is not whole blocks is read without running
        // past its end.
        const QByteArray result = QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::CBC,
                                                          QByteArray(20, 'c'), QByteArray(16, 'k'), QByteArray(16, 'v'));
        // The 20 bytes count as two blocks, 16 + 4, so the output is rounded up to 32 bytes.
        QCOMPARE(result.size(), 32);
    }

    void removePadding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        // The last 0x80 is at index 4, so the first four bytes stay, among them an earlier 0x80
        // that is data. The literal is split because the compiler would read "\x80c" as a single
        // escape.
        QTest::newRow("ISO cuts at last marker") << int(QAESEncryption::ISO) << QByteArray("ab\x80" "c\x80\0", 6)
                                                 << QByteArray("ab\x80" "c");
        // Without a marker nothing is left, whereas PKCS7 returns data with an invalid count
        // unchanged.
        QTest::newRow("ISO without marker") << int(QAESEncryption::ISO) << QByteArray("abc") << QByteArray("");
        QTest::newRow("PKCS7 valid") << int(QAESEncryption::PKCS7) << QByteArray("abc\x02\x02") << QByteArray("abc");
        // The count 5 exceeds the two bytes there are, so it cannot be padding and the data stays
        // whole.
        QTest::newRow("PKCS7 count too large") << int(QAESEncryption::PKCS7) << QByteArray("a\x05")
                                               << QByteArray("a\x05");
        // Zero is no valid count either. The explicit length keeps the zero byte in the data.
        QTest::newRow("PKCS7 zero count") << int(QAESEncryption::PKCS7) << QByteArray("a\0", 2) << QByteArray("a\0", 2);
        // 0xc8 is 200, which fits the length of the data but not a 16-byte block; read as a signed
        // char it would be -56. Either way the data must stay unchanged.
        QTest::newRow("PKCS7 above 127") << int(QAESEncryption::PKCS7) << QByteArray(200, '\xc8')
                                         << QByteArray(200, '\xc8');
        // All trailing zeros go, so zeros that belong to the plain text cannot be told from
        // padding and are lost as well.
        QTest::newRow("ZERO") << int(QAESEncryption::ZERO) << QByteArray("ab\0\0", 4) << QByteArray("ab");
        QTest::newRow("ZERO only zeros") << int(QAESEncryption::ZERO) << QByteArray(5, '\0') << QByteArray("");
    }
    void removePadding()
    {
        QFETCH(int, padding);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        QCOMPARE(QAESEncryption::RemovePadding(data, QAESEncryption::Padding(padding)), expected);
    }
};

// The class is declared in a source file, so the generated moc code is included after it; without
// that its meta-object would be undefined when linking.
KV_TEST_MAIN_CORE(TestCiphers)
#include "tst_ciphers.moc"
