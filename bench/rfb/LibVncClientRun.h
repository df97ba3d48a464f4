#pragma once

#include <QByteArray>
#include <QVector>

#include <functional>

// Decodes a recorded server stream with libvncclient, read from a socketpair
// that a writer thread fills; times every framebuffer update.
struct LibVncClientRun {
    QVector<double> updateSeconds;
    bool ok = false;
    // Called after each update with libvncclient's framebuffer (0x00RRGGBB words).
    std::function<void(int update, const uint32_t* pixels)> afterUpdate;

    void run(const QByteArray& stream, int updates);
};
