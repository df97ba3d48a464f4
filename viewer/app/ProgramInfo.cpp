// Placeholder translation unit so the console library is never empty.
namespace viewer { int programInfoAnchor = 0; }
