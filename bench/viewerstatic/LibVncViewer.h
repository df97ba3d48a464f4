#pragma once

// The peer: a plain libvncclient viewer in Qt Widgets, painting what each
// framebuffer update changed, and noting each picture (PaintStamps.h). Runs
// until the process is ended.
int runLibVncViewer(int argc, char** argv, int port);
