// Two panels over this computer's providers on a temporary tree, driven by
// real input under a virtual X server: a double-click into a folder,
// Backspace, a click on the Size header, and a drag from one panel onto a
// folder row of the other. Saves a picture of both panels.

#include "RealDrag.h"

#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/model/FilesTableView.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/pathbar/CmbController.h"
#include "filemanager/pathbar/FavoritesComboBox.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "testsupport/TestMain.h"
#include "widgets/toolkit/CustomStyle.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {

struct Side
{
    Side(FilesManagerPanel::ePanelType type, QWidget* parent)
        : panel(new FilesManagerPanel(type, type == FilesManagerPanel::Remote ? QStringLiteral("shot-device") : QString(),
                                      parent))
        , controller(std::make_shared<remote::filesys::LocalFileSysProvider>(),
                     std::make_shared<remote::sysinfo::LocalSysInfoProvider>(), panel)
    {
        panel->setTransferLocalName(type == FilesManagerPanel::Local ? QStringLiteral("Send") : QStringLiteral("Receive"));
        panel->setMachineRole(type == FilesManagerPanel::Local ? QStringLiteral("Local Device")
                                                               : QStringLiteral("Remote Device"));
        controller.enableControlElements(true);
        controller.enableFolderTransfer(true);
        controller.enableTransfer(true);
        controller.enableDrops(true);
    }

    FilesTableView* view() const { return panel->findChild<FilesTableView*>("filesView"); }
    // The point of the row named `name`, in the window's coordinates.
    QPoint rowPoint(const QString& name, QWidget* window) const
    {
        FileExplorerFilterModel* sorted = controller.getFilterModel();
        for (int row = 0; row < sorted->rowCount(); ++row)
            if (sorted->index(row, 0).data().toString() == name)
                return view()->viewport()->mapTo(window, view()->visualRect(sorted->index(row, 0)).center());
        return QPoint(-1, -1);
    }

    FilesManagerPanel* panel;
    FilePanelController controller;
};

void makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

} // namespace

class TestFilePanelScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void twoPanels()
    {
        QApplication::setStyle(new CustomStyle());
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/Korvinal-en.qm")));
        QCoreApplication::installTranslator(&english);
        QTemporaryDir tree;
        QDir root(tree.path());
        for (const char* folder : {"left/Folder with blanks", "left/Über Ordner", "left/projects",
                                   "right/Inbox", "right/Archive 2024"})
            QVERIFY(root.mkpath(QString::fromUtf8(folder)));
        makeFile(root.filePath("left/exactly 50 MB.bin"), 52428800);
        makeFile(root.filePath("left/too large.iso"), 52428801);
        makeFile(root.filePath(QString::fromUtf8("left/naïve café.txt")), 1234);
        makeFile(root.filePath(QString::fromUtf8("left/Zürich notes.txt")), 98765);
        makeFile(root.filePath("left/Folder with blanks/inside.txt"), 10);
        makeFile(root.filePath("right/readme.md"), 512);
        const QString left = QFileInfo(root.filePath("left")).canonicalFilePath();
        const QString right = QFileInfo(root.filePath("right")).canonicalFilePath();

        QWidget window;
        window.setWindowTitle(QStringLiteral("File panels"));
        window.setStyleSheet(QStringLiteral("QWidget { font-size: 13px; } QHeaderView::section { background-color: white; }"));
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(40);
        Side local(FilesManagerPanel::Local, &window);
        Side remote(FilesManagerPanel::Remote, &window);
        layout->addWidget(local.panel);
        layout->addWidget(remote.panel);
        window.resize(1240, 620);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        for (Side* side : {&local, &remote}) {
            QSignalSpy valid(&side->controller, &FilePanelController::sigPathValid);
            side->controller.initiateFetching();
            QTRY_VERIFY_WITH_TIMEOUT(!valid.isEmpty(), 30000);
        }
        QCOMPARE(local.panel->findChild<QLabel*>("computerName")->text(), QHostInfo::localHostName());
        emit local.panel->sigGoToPath(left);
        emit remote.panel->sigGoToPath(right);
        QTRY_COMPARE_WITH_TIMEOUT(local.controller.currentPath(), left, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(remote.controller.currentPath(), right, 30000);
        QTRY_COMPARE(local.controller.getModel()->rowCount(), 8);

        // Into a folder with a double-click, and back up with Backspace.
        const QPoint folder = local.rowPoint("Folder with blanks", &window);
        QVERIFY(folder.x() >= 0);
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, folder);
        QTRY_COMPARE_WITH_TIMEOUT(local.controller.currentPath(), left + "/Folder with blanks", 30000);
        local.panel->setFocusOnView();
        QTRY_VERIFY(local.view()->hasFocus());
        QTest::keyClick(local.view(), Qt::Key_Backspace);
        QTRY_COMPARE_WITH_TIMEOUT(local.controller.currentPath(), left, 30000);
        QTRY_COMPARE(local.controller.getModel()->rowCount(), 8);

        // Sorted by size: folders first, then the files, largest last.
        QHeaderView* header = local.view()->horizontalHeader();
        const int sizeColumn = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(sizeColumn, header->height() / 2));
        QTRY_COMPARE(local.controller.getFilterModel()->sortColumn(), 1);
        FileExplorerFilterModel* sorted = local.controller.getFilterModel();
        QCOMPARE(sorted->index(sorted->rowCount() - 1, 0).data().toString(), QStringLiteral("too large.iso"));

        // A drag from the local list onto a folder row of the other panel.
        QSignalSpy dropped(&remote.controller, &FilePanelController::dragDropped);

        QWindow* handle = window.windowHandle();
        const QPoint start = local.rowPoint(QString::fromUtf8("naïve café.txt"), &window);
        const QPoint target = remote.rowPoint("Inbox", &window);
        QVERIFY(start.x() >= 0 && target.x() >= 0);
        dragWithMouse(handle, start, target);
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 20000);
        QCOMPARE(dropped.front().front().toString(), QStringLiteral("Inbox"));
        // A drop adds nothing to the list.
        QCOMPARE(remote.controller.getModel()->rowCount(), 4);

        // The over-limit file is greyed.
        QCoreApplication::processEvents();
        QDir().mkpath(QFileInfo(QStringLiteral(KV_PANEL_SCREENSHOT)).absolutePath());
        QVERIFY(window.grab().save(QStringLiteral(KV_PANEL_SCREENSHOT)));

        // The path bar's drop-down: a favourite, the recents and the roots.
        QVERIFY(local.panel->getCmbController()->setOrAppendFavorite(QStringLiteral("Projects"), left + "/projects", -1));
        auto* bar = local.panel->findChild<FavoritesComboBox*>("cmbDisks");
        bar->showPopup();
        QTRY_VERIFY(bar->view()->isVisible());
        QWidget* popup = bar->view()->window();
        QTest::qWait(100);
        const QString barShot = QFileInfo(QStringLiteral(KV_PANEL_SCREENSHOT)).absolutePath() + "/pathbar.png";
        QVERIFY(popup->grab().save(barShot));
        const int rowHeight = bar->view()->visualRect(bar->model()->index(0, 0)).height();
        QVERIFY2(rowHeight <= 40, qPrintable(QString::number(rowHeight)));
        bar->hidePopup();
    }
};

KV_TEST_MAIN(TestFilePanelScreenshot)
#include "tst_filepanel_screenshot.moc"
