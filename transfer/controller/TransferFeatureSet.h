#pragma once

// The device's features, as far as the transfer pane asks for them; the file
// manager window's feature availability implements it.
class TransferFeatureSet
{
public:
    // The features the pane asks about.
    static constexpr int KeepBoth = 6;       // writing beside an existing item under a new name
    static constexpr int PauseTransfers = 7; // pausing and resuming transfers

    virtual ~TransferFeatureSet() = default;
    virtual bool check(int feature) const = 0;
};
