#include "qt/ReaderBus.h"

#include <QAccessible>

#ifdef ZORVIK_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace zorvik {

#ifdef ZORVIK_HAVE_QTDBUS
namespace {

QString ObjectPath(const QString& name) { return BridgePath + u'/' + name; }

bool SendOnBus(QAccessibleInterface* object) {
  QDBusConnection bus(BridgeConnection);
  if (!bus.isConnected()) return false;
  const QString path = ObjectPath(QString::number(QAccessible::uniqueId(object)));
  QDBusMessage signal = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  QDBusArgument application;  // the event's sender: the program's root object
  application.beginStructure();
  application << bus.baseService() << QDBusObjectPath(ObjectPath(QStringLiteral("root")));
  application.endStructure();
  signal << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(object->text(QAccessible::Description)))
         << QVariant::fromValue(application);
  return bus.send(signal);
}

}  // namespace
#endif

void TellDescriptionChanged(QAccessibleInterface* object) {
#ifdef ZORVIK_HAVE_QTDBUS
  if (SendOnBus(object)) return;
#endif
  QAccessibleEvent changed(object, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace zorvik
