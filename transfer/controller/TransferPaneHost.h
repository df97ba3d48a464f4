#pragma once

class TransferManagerPanel;

// What the transfer pane's controller needs of the file manager window above
// it: the session's state and the pane it fills. The window implements it.
class TransferPaneHost
{
public:
    // The window's connection states; the controller acts only on Connected.
    static constexpr int Connected = 3;

    virtual ~TransferPaneHost() = default;
    virtual int currentState() const = 0;
    // May be null: the controller then works without a view.
    virtual TransferManagerPanel* transferManagerPanel() const = 0;
};
