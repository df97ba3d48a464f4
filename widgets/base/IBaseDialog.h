#pragma once

// What the window host drives on every window it manages, whatever its class.
class IBaseDialog
{
public:
    virtual ~IBaseDialog() = default;
    virtual void setModality(const bool& modal) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void done(int result) = 0;
    virtual int exec() = 0;
    virtual void changeRatio(float ratio) = 0;
};
