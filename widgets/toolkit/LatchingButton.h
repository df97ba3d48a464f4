#pragma once

// A toggle button made of a frame and a text label whose whole look comes
// from style sheets, one per state (latched, released, each also under the
// mouse; focused; disabled), switched as the state changes. It can size
// itself to its text. Every change of the latched state emits switched once.
// GUI thread only.

#include <QFrame>

class QLabel;

class LatchingButton : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(QPalette palette READ palette WRITE setPalette)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(bool checked READ getChecked WRITE setChecked NOTIFY switched)
    Q_PROPERTY(QString onStateQss READ onStateQss WRITE setOnStateQss)
    Q_PROPERTY(QString offStateQss READ offStateQss WRITE setOffStateQss)
    Q_PROPERTY(QString onHoveredStateQss READ onHoveredStateQss WRITE setOnHoveredStateQss)
    Q_PROPERTY(QString offHoveredStateQss READ offHoveredStateQss WRITE setOffHoveredStateQss)
    Q_PROPERTY(QString hasFocusStateQss READ hasFocusStateQss WRITE setHasFocusStateQss)
    Q_PROPERTY(QString disabledStateQss READ disabledStateQss WRITE setDisabledStateQss)
    Q_PROPERTY(bool horisontalResizeByContent READ horisontalResizeByContent WRITE setHorisontalResizeByContent)
    Q_PROPERTY(bool verticalResizeByContent READ verticalResizeByContent WRITE setVerticalResizeByContent)
    Q_PROPERTY(int leftTextMargin READ leftTextMargin WRITE setLeftTextMargin)
    Q_PROPERTY(int rightTextMargin READ rightTextMargin WRITE setRightTextMargin)
public:
    explicit LatchingButton(QWidget* parent = nullptr);
    explicit LatchingButton(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    Qt::TextFormat textFormat() const;
    void setTextFormat(Qt::TextFormat format);
    const QPalette& palette() const { return QFrame::palette(); }
    void setPalette(const QPalette& palette);
    const QFont& font() const { return QFrame::font(); }
    void setFont(const QFont& font);

    bool getChecked() const { return m_checked; }
    void setChecked(bool checked);

    QString onStateQss() const { return m_onStateQss; }
    QString offStateQss() const { return m_offStateQss; }
    QString onHoveredStateQss() const { return m_onHoveredStateQss; }
    QString offHoveredStateQss() const { return m_offHoveredStateQss; }
    QString hasFocusStateQss() const { return m_hasFocusStateQss; }
    QString disabledStateQss() const { return m_disabledStateQss; }
    void setOnStateQss(const QString& qss);
    void setOffStateQss(const QString& qss);
    void setOnHoveredStateQss(const QString& qss);
    void setOffHoveredStateQss(const QString& qss);
    void setHasFocusStateQss(const QString& qss);
    void setDisabledStateQss(const QString& qss);

    bool horisontalResizeByContent() const { return m_horisontalResizeByContent; }
    bool verticalResizeByContent() const { return m_verticalResizeByContent; }
    int leftTextMargin() const { return m_leftTextMargin; }
    int rightTextMargin() const { return m_rightTextMargin; }
    void setHorisontalResizeByContent(bool on);
    void setVerticalResizeByContent(bool on);
    void setLeftTextMargin(int margin);
    void setRightTextMargin(int margin);

    // Inverts the latched state and emits switched.
    virtual void doSwitch();

    // Sets the frame's style sheet only when it differs; whether it did.
    bool _setStyleSheet(const QString& qss);

signals:
    void switched(bool state);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Applies the style sheet of the current state; whether it changed.
    bool _unpdateStyleSheet();
    void _resize();
    void restyle();
    void setStateQss(QString& field, const QString& qss);
    void setGeometryFlag(bool& field, bool on);
    void setGeometryValue(int& field, int value);

    bool m_pressed = false;
    bool m_checked = false;
    QString m_onStateQss;
    QString m_offStateQss;
    QString m_onHoveredStateQss;
    QString m_offHoveredStateQss;
    QString m_hasFocusStateQss;
    QString m_disabledStateQss;
    QLabel* m_label = nullptr;
    int m_leftTextMargin = 0;
    int m_rightTextMargin = 0;
    bool m_verticalResizeByContent = false;
    bool m_horisontalResizeByContent = false;
};
