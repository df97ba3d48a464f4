#include "viewer/app/ViewerLauncher.h"

int main(int argc, char** argv)
{
    viewer::ViewerLauncher launcher(argc, argv);
    return launcher.exec();
}
