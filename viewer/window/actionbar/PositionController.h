#pragma once

#include <QObject>
#include <QPoint>

class QMainWindow;
class QWidget;

// Places the action bar along the top of the main window: centred, at the
// left or right edge or where it was dragged, snapping within 20 pixels of
// those three places; slides it out of sight and back.
class PositionController : public QObject
{
    Q_OBJECT
public:
    enum Alignment { Free = 0, Left = 1, Right = 2, Center = 3 };
    Q_ENUM(Alignment)
    static constexpr int kSnapDistance = 20;
    static constexpr int kSlideDuration = 300;

    explicit PositionController(QWidget* bar);

    QPoint center() const;
    QPoint left() const;
    QPoint right() const;
    void normalize(QPoint& p);
    void updatePosition();
    void dragBegin(const QPoint& p);
    void dragTo(const QPoint& p);
    void dragEnd();
    void show();
    void hide();
    void show(bool in);
    bool isDragging() const { return mDragging; }
    bool isHidden() const { return mHidden; }
    Alignment alignment() const { return mAlignment; }
    QPoint position() const { return mPosition; }
    static QMainWindow* getMainWindow();

private:
    QWidget* mWidget;
    QPoint mPosition;
    int mDragStartX = 0;
    bool mDragging = false;
    Alignment mAlignment = Center;
    bool mHidden = false;
};
