#pragma once

#include <QMenu>
#include <QProxyStyle>

// The options menu: one "Enable Audio" entry.
class OptionsMenu : public QMenu
{
    Q_OBJECT
public:
    explicit OptionsMenu(QWidget* parent = nullptr);
    void enableAudioAction(bool enable);
    bool isAudioEnabled() const;

signals:
    void sigOptionFinished(int result);
    void sigEnableAudio();

private:
    QAction* mAudioAction = nullptr;
};

// Draws the entry icons of the action bar's menus at 25 pixels.
class MenuIconProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit MenuIconProxyStyle(QStyle* style = nullptr) : QProxyStyle(style) {}
    explicit MenuIconProxyStyle(const QString& key) : QProxyStyle(key) {}
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
