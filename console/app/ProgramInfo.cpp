// Placeholder translation unit so the console library is never empty.
namespace app { int programInfoAnchor = 0; }
