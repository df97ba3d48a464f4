/*
 * Makes the toolkit available to QML in two steps: it registers the item, model and property types
 * under one import URI, then has the tool classes install themselves for the given engine. Type
 * registration applies to the whole process, while the tools are set up per engine. The call must
 * come before loading QML that imports these types.
 */
#include "qmlkit/install/QmlExtentions.h"

#include "qmlkit/file/QmlFile.h"
#include "qmlkit/install/AnonymousType.h"
#include "qmlkit/items/QmlArcPieChart.h"
#include "qmlkit/items/QmlAutoColumnLayout.h"
#include "qmlkit/items/QmlButtonEnums.h"
#include "qmlkit/items/QmlCircleProgress.h"
#include "qmlkit/items/QmlQImageModel.h"
#include "qmlkit/items/QmlQImageView.h"
#include "qmlkit/models/QmlListModel.h"
#include "qmlkit/models/QmlListModelAppendSession.h"
#include "qmlkit/models/QmlListPageFilterModel.h"
#include "qmlkit/models/QmlSimpleListModel.h"
#include "qmlkit/properties/QmlPositionMapper.h"
#include "qmlkit/properties/QmlPropertyBridge.h"
#include "qmlkit/properties/QmlPropertyMirror.h"
#include "qmlkit/tools/QmlCallbackHelper.h"
#include "qmlkit/tools/QmlColorTools.h"
#include "qmlkit/tools/QmlHelpers.h"
#include "qmlkit/tools/QmlProcess.h"
#include "qmlkit/tools/QmlStringTools.h"
#include "qmlkit/tools/QmlSyncTools.h"
#include "qmlkit/tools/QmlTimeTools.h"
#include "qmlkit/tools/QmlTimerTools.h"

#include <QQmlEngine>
#include <QScreen>

namespace qml {

namespace {

// registerAnonymousType spells out the same URI itself, so the two must be changed together.
const char* const kUri = "QmlExtentions";

} // namespace

void QmlExtentions::instanceAsJsExtention(QQmlEngine& engine, QObject* parent)
{
    registerAnonymousType<QScreen>();
    qmlRegisterType<QmlListModel>(kUri, 1, 0, "QmlListModel");
    qmlRegisterType<QmlSimpleListModel>(kUri, 1, 0, "QmlSimpleListModel");
    qmlRegisterType<QmlListPageFilterModel>(kUri, 1, 0, "QmlListPageFilterModel");
    qmlRegisterType<QmlArcPieChart>(kUri, 1, 0, "QmlArcPieChart");
    qmlRegisterType<QmlCircleProgress>(kUri, 1, 0, "QmlCircleProgress");
    // QML can refer to this type by name but cannot instantiate it.
    qmlRegisterUncreatableType<QmlListModelAppendSession>(kUri, 1, 0, "QmListModelAppendSession", QString());
    qmlRegisterType<QmlQImageModel>(kUri, 1, 0, "QmlQImageModel");
    qmlRegisterType<QmlQImageView>(kUri, 1, 0, "QmlQImageView");
    qmlRegisterType<QmlAutoColumnLayout>(kUri, 1, 0, "QmlAutoColumnLayout");
    qmlRegisterType<QmlPropertyBridge>(kUri, 1, 0, "QmlPropertyBridge");
    qmlRegisterType<QmlButtonEnums>(kUri, 1, 0, "QmlButtonEnums");
    // Registers the enum under its qualified name, so that queued signals can carry it by that
    // name.
    qRegisterMetaType<QmlButtonEnums::StretchMode>("QmlButtonEnums::StretchMode");
    // This type goes into a module of its own named "QmlFile", so QML needs a separate import for
    // it.
    QmlFile::register_type();
    qmlRegisterType<QmlPropertyMirror>(kUri, 1, 0, "QmlPropertyMirror");
    qmlRegisterType<QmlPositionMapper>(kUri, 1, 0, "QmlPositionMapper");

    // With this ownership the JavaScript collector may delete an object that has no parent and is
    // no longer referenced from JavaScript.
    const auto ownership = QQmlEngine::JavaScriptOwnership;
    QmlColorTools::instanceAsJsExtention(engine, parent, ownership);
    QmlStringTools::instanceAsJsExtention(engine, parent, ownership);
    QmlTimerTools::instanceAsJsExtention(engine, parent, ownership);
    QmlHelpers::instanceAsJsExtention(engine, parent, ownership);
    QmlSyncTools::instanceAsJsExtention(engine, parent, ownership);
    QmlProcess::instanceAsJsExtention(engine, parent, ownership);
    QmlCallbackHelper::instanceAsJsExtention(engine, parent, ownership);
    QmlTimeTools::instanceAsJsExtention(engine, parent, ownership);
}

} // namespace qml
