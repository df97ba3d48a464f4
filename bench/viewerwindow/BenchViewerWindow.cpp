// Refresh of the screen widget after the whole screen changed (rebuild,
// convert/scale, paint) at 1080p and 2160p in fit-origin and fit-scale, then
// the frames the viewer window paints per second while framebuffer updates
// arrive every 10 ms. --quick: 1080p, each case once, frames for a second.
#include "bench/support/GoogleQuick.h"
#include "jobs/link/LumovLink.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace FenViewer;

namespace {

RfbServerSettings desktop(int w, int h)
{
    RfbServerSettings s;
    s.pixelFormat = rfbPixelFormat32();
    s.width = uint16_t(w);
    s.height = uint16_t(h);
    return s;
}

void refreshTick(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool scale = state.range(2) != 0;
    FenViewWidget widget;
    widget.slotUpdateRfbData(desktop(w, h));
    widget.pixelBuffer()->init(uint64_t(w), uint64_t(h), rfbPixelFormat32());
    auto* pixels = static_cast<uint32_t*>(widget.pixelBuffer()->data);
    for (int i = 0; i < w * h; ++i)
        pixels[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    // The window's screen area at its default size.
    const QSize area(1024, 818);
    const QSize fit = scale ? QSize(area.width(), area.width() * h / w) : QSize(w, h);
    widget.setFitMode(scale ? FitScale : FitOrigin, fit);
    widget.resize(fit);
    QImage target(fit, QImage::Format_RGB32);
    for (auto _ : state) {
        widget.pixelBuffer()->damage().add({0, 0, w, h}); // the whole screen changed
        widget.slotRefreshBuffer();
        widget.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetLabel(QStringLiteral("%1x%2 %3").arg(w).arg(h).arg(scale ? "fit-scale" : "fit-origin").toStdString());
}

QByteArray serverInit(int w, int h)
{
    QByteArray out;
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    out.append(QByteArray::fromHex("2018000100FF00FF00FF100800000000"));
    wire::putU32(out, 1);
    return out + "d";
}

// One FramebufferUpdate of a Tight fill over a band of the screen.
QByteArray fillUpdate(int y, int w, int h, uint32_t rgb)
{
    QByteArray out = QByteArray::fromHex("00000001");
    wire::putU16(out, 0);
    wire::putU16(out, uint32_t(y));
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    wire::putU32(out, uint32_t(RfbEncoding::Tight));
    out.append(char(0x80)).append(char(rgb >> 16)).append(char(rgb >> 8)).append(char(rgb));
    return out;
}

// Frames painted per second by a shown window whose RFB client decodes an
// update every 10 ms on its own thread.
double framesPerSecond(int w, int h, bool scale, int seconds)
{
    FenViewerWindow window;
    // A link that names a device; no transport is registered, so the bytes
    // below are the client's only input.
    window.setData(LumovLink(QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example")),
                   settings::XmppOptions());
    window.show();
    QCoreApplication::processEvents();
    RfbHandler* handler = window.rfbHandler().data();
    // The window wires the client when its thread starts; the bytes then
    // stand in for the data channel.
    QThread* thread = window.rfbThread();
    if (!thread->isRunning())
        thread->start();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents();
    QMetaObject::invokeMethod(handler, "slotReceiveFromVncServer",
                              Q_ARG(QByteArray, QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101")
                                                    + QByteArray(4, '\0') + serverInit(w, h)));
    while (!window.isRfbActive() && wait.elapsed() < 3000)
        QCoreApplication::processEvents();
    // The first show and sizing may pick either fit; the run asks for one.
    if (scale)
        window.slotActionScale();
    else
        window.slotActionFitToOrigin();
    window.screenWidget()->resumeDisplaying();
    int painted = 0;
    QObject::connect(window.screenWidget(), &FenViewWidget::signalFramePainted, [&] { ++painted; });
    int band = 0;
    QTimer updates;
    updates.setTimerType(Qt::PreciseTimer);
    QObject::connect(&updates, &QTimer::timeout, [&] {
        const int y = (band * 64) % (h - 64);
        QMetaObject::invokeMethod(handler, "slotReceiveFromVncServer",
                                  Q_ARG(QByteArray, fillUpdate(y, w, 64, 0x102030u * uint32_t(++band))));
    });
    updates.start(10);
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    updates.stop();
    const double fps = painted * 1000.0 / double(run.elapsed());
    window.close();
    return fps;
}

} // namespace

BENCHMARK(refreshTick)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::GoogleArguments arguments(argc, argv, "/1920/");
    benchmark::Initialize(arguments.count(), arguments.words());
    bench::CheckedReporter reporter;
    if (!bench::runCases(reporter))
        return 1;
    for (const auto& run : {std::make_tuple(1920, 1080, false), std::make_tuple(1920, 1080, true),
                            std::make_tuple(3840, 2160, false), std::make_tuple(3840, 2160, true)}) {
        if (bench::quick() && std::get<0>(run) != 1920)
            continue;
        const double fps =
            framesPerSecond(std::get<0>(run), std::get<1>(run), std::get<2>(run), bench::quick() ? 1 : 3);
        std::printf("frames painted per second, updates every 10 ms, %dx%d %s: %.1f\n", std::get<0>(run),
                    std::get<1>(run), std::get<2>(run) ? "fit-scale" : "fit-origin", fps);
    }
    return 0;
}
