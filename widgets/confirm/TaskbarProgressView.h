#pragma once

class QWindow;

namespace common {

// The dock tile's busy indicator. This platform has none: every getter
// answers 0 or false and every other operation does nothing.
class TaskbarProgressView
{
public:
    TaskbarProgressView();
    ~TaskbarProgressView();

    void initialize(QWindow* window);

    int value() const;
    int minimum() const;
    int maximum() const;
    bool isVisible() const;
    bool isPaused() const;
    bool isStopped() const;

    void setRange(int minimum, int maximum);
    void setValue(int value);
    void reset();
    void show();
    void hide();
    void setVisible(bool visible);
    void pause();
    void resume();
    void setPaused(bool paused);
    void stop();
};

} // namespace common
