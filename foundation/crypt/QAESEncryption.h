#pragma once

#include <QByteArray>
#include <QObject>

// AES (128, 192 and 256-bit keys) in the block modes ECB, CBC, CFB (full
// block feedback) and OFB. Data is padded to whole 16-byte blocks, also for
// the stream modes; aligned data gets no padding. decode() leaves padding in
// place. A key of the wrong length, or a missing 16-byte vector outside ECB,
// gives an empty result.
class QAESEncryption : public QObject
{
    Q_OBJECT
public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };

    static constexpr int kBlockSize = 16;

    explicit QAESEncryption(Aes level, Mode mode, Padding padding = ISO);

    static QByteArray Crypt(Aes level, Mode mode, const QByteArray& rawText, const QByteArray& key,
                            const QByteArray& iv = QByteArray(), Padding padding = ISO);
    static QByteArray Decrypt(Aes level, Mode mode, const QByteArray& rawText, const QByteArray& key,
                              const QByteArray& iv = QByteArray(), Padding padding = ISO);
    static QByteArray ExpandKey(Aes level, Mode mode, const QByteArray& key);
    static QByteArray RemovePadding(const QByteArray& rawText, Padding padding = ISO);

    QByteArray encode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray());
    QByteArray decode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray());
    QByteArray removePadding(const QByteArray& rawText) const;
    QByteArray expandKey(const QByteArray& key) const;

private:
    using Block = quint8[kBlockSize];

    bool acceptsVector(const QByteArray& iv) const;
    QByteArray process(const QByteArray& data, const QByteArray& key, const QByteArray& iv, bool encrypting) const;
    static QByteArray getPadding(int length, int alignment, Padding padding);
    static QByteArray byteXor(const QByteArray& a, const QByteArray& b);

    void addRoundKey(quint8 round, Block state, const QByteArray& expandedKey) const;
    static void subBytes(Block state);
    static void shiftRows(Block state);
    static void mixColumns(Block state);
    static void invSubBytes(Block state);
    static void invShiftRows(Block state);
    static void invMixColumns(Block state);
    QByteArray cipher(const QByteArray& expandedKey, const QByteArray& in) const;
    QByteArray invCipher(const QByteArray& expandedKey, const QByteArray& in) const;

    int m_nk;      // key length in 32-bit words
    int m_keyLen;  // key length in bytes
    int m_nr;      // rounds
    int m_expandedKeySize;
    Mode m_mode;
    Padding m_padding;
};
