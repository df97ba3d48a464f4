#include "foundation/common/Version.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(common::ver::PRODUCT_APPNAME);
    return 0;
}
