#include "qt/BusGuard.h"

#include "qt/Frames.h"
#include "qt/ReaderBus.h"

#ifdef ZORVIK_HAVE_QTDBUS
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#endif

namespace zorvik {

#ifdef ZORVIK_HAVE_QTDBUS
namespace {

const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int OwnCallDeadlineMs = 1000;

QString Atspi(QStringView interface) {
  return QStringLiteral("org.a11y.atspi.") + interface.toString();
}

// What the bridge says an object has, from its introspection: each method's arguments and each
// interface's properties. The bridge's text is the interfaces alone, without the node round them
// or the standard interfaces, which D-Bus adds.
struct Declared {
  QHash<QString, QString> methods;         // "interface.member": the signature of its arguments
  QHash<QString, QStringList> properties;  // by interface
};

Declared ReadDeclared(const QString& xml) {
  Declared declared;
  declared.methods = {{Properties + QStringLiteral(".Get"), QStringLiteral("ss")},
                      {Properties + QStringLiteral(".Set"), QStringLiteral("ssv")},
                      {Properties + QStringLiteral(".GetAll"), QStringLiteral("s")}};
  QXmlStreamReader reader(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
  QString interface, method;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString name = attributes.value(QLatin1StringView("name")).toString();
    const QStringView element = reader.name();
    if (element == u"interface") {
      interface = name;
    } else if (element == u"method") {
      method = interface + u'.' + name;
      declared.methods.insert(method, QString());
    } else if (element == u"arg" && !method.isEmpty() &&
               attributes.value(QLatin1StringView("direction")) != u"out") {
      declared.methods[method] += attributes.value(QLatin1StringView("type"));
    } else if (element == u"signal" || element == u"property") {
      method.clear();
      if (element == u"property") declared.properties[interface].push_back(name);
    }
  }
  return declared;
}

// The object at a path of the bridge's: the application at the root, else an interface by its
// number.
QAccessibleInterface* ObjectAt(const QString& path) {
  if (!path.startsWith(BridgePath + u'/')) return nullptr;
  const QString name = path.sliced(BridgePath.size() + 1);
  if (name == u"root") return QAccessible::queryAccessibleInterface(qApp);
  bool number = false;
  const QAccessible::Id id = name.toUInt(&number);
  return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// A call the program makes to its own object on the bridge: handed over at once, and answered in
// place, through the guard, which lets it through.
QDBusMessage AskOwnObject(const QDBusConnection& connection, const QString& path,
                          const QString& interface, const QString& member,
                          const QList<QVariant>& arguments) {
  QDBusMessage own =
      QDBusMessage::createMethodCall(connection.baseService(), path, interface, member);
  own.setArguments(arguments);
  return connection.call(own, QDBus::Block, OwnCallDeadlineMs);
}

// One call from the bus, as the guard meets it.
struct Call {
  const QDBusMessage& message;
  const QDBusConnection& connection;
  const Declared& declared;
  QAccessibleInterface* object;

  int intAt(int index) const { return message.arguments().at(index).toInt(); }
  QString stringAt(int index) const { return message.arguments().at(index).toString(); }

  void reply(const QList<QVariant>& values = {}) const {
    connection.send(message.createReply(values));
  }
  void refuse(QDBusError::ErrorType type, const QString& why) const {
    connection.send(message.createErrorReply(type, why));
  }
  // The reference to no object, as the bridge gives it.
  void replyNoObject() const {
    QDBusArgument none;
    none.beginStructure();
    none << connection.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/null"));
    none.endStructure();
    reply({QVariant::fromValue(none)});
  }
  // The bridge's answer to a call of the program's own on this object.
  QDBusMessage ask(const QString& interface, const QString& member,
                   const QList<QVariant>& arguments) const {
    return AskOwnObject(connection, message.path(), interface, member, arguments);
  }
  // The bridge's answer to another call, as the answer to this one.
  void relay(const QDBusMessage& answer) const {
    if (answer.type() == QDBusMessage::ReplyMessage)
      reply(answer.arguments());
    else
      connection.send(message.createErrorReply(answer.errorName(), answer.errorMessage()));
  }
  // The bridge's answer to this call with other arguments.
  void askWith(const QList<QVariant>& arguments) const {
    relay(ask(message.interface(), message.member(), arguments));
  }
};

// The value of a property as the bridge gives it, in a variant.
QVariant PropertyValue(const QDBusMessage& answer) {
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return {};
  const QVariant value = answer.arguments().front();
  return value.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(value).variant() : value;
}

// A rule answers a call that the bridge would get wrong, and says whether it did; each names the
// fault of Qt 6.4's bridge it stands for.
using Rule = bool (*)(const Call& call, QDBusVirtualObject& bridge);

// The bridge reads a property's name that GetAll does not give, past the end of the call's
// arguments: each of the interface's properties is asked for alone.
bool AnswerGetAll(const Call& call, QDBusVirtualObject&) {
  const QString interface = call.stringAt(0);
  const auto names = call.declared.properties.constFind(interface);
  if (names == call.declared.properties.cend()) {
    call.refuse(QDBusError::UnknownInterface,
                QStringLiteral("no interface %1 here").arg(interface));
    return true;
  }
  QVariantMap values;
  for (const QString& name : *names) {
    const QVariant value =
        PropertyValue(call.ask(Properties, QStringLiteral("Get"), {interface, name}));
    if (value.isValid()) values.insert(name, value);
  }
  call.reply({values});
  return true;
}

// The bridge keeps the number the registry gives the program, but never answers the setting.
bool AnswerSetApplicationId(const Call& call, QDBusVirtualObject& bridge) {
  if (call.stringAt(0) != Atspi(u"Application") || call.stringAt(1) != u"Id") return false;
  bridge.handleMessage(call.message, call.connection);
  call.reply();
  return true;
}

// The bridge takes SetCurrentValue's number for a variant it is not, and crashes; setting the
// property does the same right.
bool AnswerSetCurrentValue(const Call& call, QDBusVirtualObject&) {
  const QDBusMessage set =
      call.ask(Properties, QStringLiteral("Set"),
               {Atspi(u"Value"), QStringLiteral("CurrentValue"),
                QVariant::fromValue(QDBusVariant(call.message.arguments().at(0)))});
  call.relay(set);
  return true;
}

// The bridge never answers GetBoundedRanges.
bool RefuseBoundedRanges(const Call& call, QDBusVirtualObject&) {
  call.refuse(QDBusError::NotSupported, QStringLiteral("no text ranges within bounds here"));
  return true;
}

// The bridge makes a text of the length given, whatever the text inserted: a length beyond it
// would take gigabytes. As AT-SPI has it, the length counts bytes of the text in UTF-8, and a
// length past them inserts it whole.
bool AnswerInsertText(const Call& call, QDBusVirtualObject&) {
  const QString text = call.stringAt(1);
  const qsizetype bytes = std::max(0, call.intAt(2));
  QString inserted;
  for (qsizetype at = 0, taken = 0; at < text.size();) {
    const qsizetype width = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    taken += text.sliced(at, width).toUtf8().size();
    if (taken > bytes) break;
    inserted += text.sliced(at, width);
    at += width;
  }
  call.askWith({call.message.arguments().at(0), inserted, int(inserted.size())});
  return true;
}

// The bridge's table answers take the cell at a row and column for granted and crash where
// there is none, as for the cells a reader still holds after the board shrank.
bool HasCell(const Call& call) {
  QAccessibleTableInterface* table = call.object->tableInterface();
  return table == nullptr || table->cellAt(call.intAt(0), call.intAt(1)) != nullptr;
}
bool AnswerNoCellAt(const Call& call, QDBusVirtualObject&) {
  if (HasCell(call)) return false;
  const QString& member = call.message.member();
  if (member == u"GetAccessibleAt")
    call.replyNoObject();
  else if (member == u"GetIndexAt")
    call.reply({-1});
  else if (member == u"IsSelected")
    call.reply({false});
  else
    call.reply({0});  // the rows or columns that no cell spans
  return true;
}

// The same for the cell at a child's index.
bool AnswerNoCellOfIndex(const Call& call, QDBusVirtualObject&) {
  QAccessibleInterface* child = call.object->child(call.intAt(0));
  if (call.object->tableInterface() == nullptr ||
      (child != nullptr && child->tableCellInterface() != nullptr))
    return false;
  if (call.message.member() == u"GetRowColumnExtentsAtIndex")
    call.reply({false, -1, -1, 0, 0, false});
  else
    call.reply({-1});
  return true;
}

// The bridge answers an action only once it is done: one that opens a window that waits for the
// player (the About window) would leave the caller waiting. The action is answered at once and
// done just after, as the bridge does it, where it is one of the object's.
bool AnswerActionFirst(const Call& call, QDBusVirtualObject&) {
  const QVariant count = PropertyValue(
      call.ask(Properties, QStringLiteral("Get"), {Atspi(u"Action"), QStringLiteral("NActions")}));
  const int index = call.intAt(0);
  if (index < 0 || index >= count.toInt()) {
    call.refuse(QDBusError::InvalidArgs, QStringLiteral("no action %1 here").arg(index));
    return true;
  }
  call.reply({true});
  QMetaObject::invokeMethod(
      qApp,
      [connection = call.connection, message = call.message] {
        AskOwnObject(connection, message.path(), message.interface(), message.member(),
                     message.arguments());
      },
      Qt::QueuedConnection);
  return true;
}

// Qt 6.4's bridge tells places in Qt's logical pixels, which on a screen of device-pixel ratio 2
// are half the window system's, where readers point; and those relative to the window with the
// size of the stretch from the window's corner instead of the object's. Each place is asked of
// the bridge on the screen and told in the window system's pixels, from the screen's, the
// window's or the parent's corner as asked; and a point given is turned back into Qt's.
class Pixels {
 public:
  explicit Pixels(QAccessibleInterface* object) : object_(object) {
    QWindow* window = object->window();
    QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) ratio_ = screen->devicePixelRatio();
    if (window == nullptr) return;
    // Qt scales each screen from its corner, which it keeps where the window system has it.
    logicalCorner_ = window->geometry().topLeft();
    const QPointF origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    screenCorner_ = WindowSystemPosition(*window).value_or(
        Clamped((QPointF(logicalCorner_) - origin) * ratio_ + origin));
  }

  QRect toScreen(const QRect& logical) const {
    const QPoint topLeft = toScreen(QPointF(logical.topLeft()));
    const QPoint past =
        toScreen(QPointF(logical.topLeft()) + QPointF(logical.width(), logical.height()));
    return {topLeft, QSize(past.x() - topLeft.x(), past.y() - topLeft.y())};
  }
  // The logical pixel that holds the window system's.
  QPoint fromScreen(QPointF pixels) const {
    const QPointF logical = (pixels - QPointF(screenCorner_)) / ratio_;
    return Clamped(QPointF(std::floor(logical.x()), std::floor(logical.y())) +
                   QPointF(logicalCorner_));
  }
  // The corner that places are told from, in the window system's pixels: none for a
  // coordinate type that AT-SPI does not have.
  std::optional<QPoint> cornerOf(uint coordinates) const {
    switch (coordinates) {
      case 0:  // the screen's
        return QPoint();
      case 1:  // the window's
        return screenCorner_;
      case 2:  // the parent's
        return object_->parent() != nullptr ? toScreen(object_->parent()->rect()).topLeft()
                                            : QPoint();
      default:
        return std::nullopt;
    }
  }

 private:
  // Within the window, Qt's places are whole logical pixels from its corner.
  QPoint toScreen(QPointF logical) const {
    return Clamped((logical - QPointF(logicalCorner_)) * ratio_ + QPointF(screenCorner_));
  }
  static QPoint Clamped(QPointF point) {
    const auto clamp = [](qreal v) {
      return int(std::clamp<qreal>(std::round(v), std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
    };
    return {clamp(point.x()), clamp(point.y())};
  }

  QAccessibleInterface* object_;
  qreal ratio_ = 1;
  QPoint logicalCorner_;  // the window's, in Qt's pixels
  QPoint screenCorner_;   // the same in the window system's
};

// A rectangle as the bridge answers it: a structure of four numbers, or four numbers.
std::optional<QRect> ReadRect(const QDBusMessage& answer) {
  const QList<QVariant> values = answer.arguments();
  if (answer.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  if (values.size() == 4)
    return QRect(values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt());
  if (values.size() == 1 && values[0].canConvert<QDBusArgument>())
    return qdbus_cast<QRect>(values[0]);
  return std::nullopt;
}

QList<QVariant> RectLike(const QDBusMessage& answer, const QRect& rect) {
  if (answer.arguments().size() == 4) return {rect.x(), rect.y(), rect.width(), rect.height()};
  QDBusArgument structure;
  structure << rect;
  return {QVariant::fromValue(structure)};
}

// The corner of the coordinates the call's last argument names, or the error that there are no
// such coordinates.
std::optional<QPoint> CornerAsked(const Call& call, const Pixels& pixels) {
  const uint coordinates = call.message.arguments().last().toUInt();
  const std::optional<QPoint> corner = pixels.cornerOf(coordinates);
  if (!corner)
    call.refuse(QDBusError::InvalidArgs, QStringLiteral("no coordinates %1").arg(coordinates));
  return corner;
}

// A place the call asks for (the arguments but the last, the coordinates, as given).
bool AnswerPlace(const Call& call, QList<QVariant> arguments) {
  const Pixels pixels(call.object);
  const std::optional<QPoint> corner = CornerAsked(call, pixels);
  if (!corner) return true;
  arguments.last() = 0u;
  const QDBusMessage answer = call.ask(call.message.interface(), call.message.member(), arguments);
  const std::optional<QRect> logical = ReadRect(answer);
  if (!logical || (logical->width() == 0 && logical->height() == 0)) {  // none: as it is
    call.relay(answer);
    return true;
  }
  call.reply(RectLike(answer, pixels.toScreen(*logical).translated(-*corner)));
  return true;
}

bool AnswerExtents(const Call& call, QDBusVirtualObject&) {
  return AnswerPlace(call, call.message.arguments());
}

// The bridge measures a range of text offset by offset up to its end, and past the largest
// offset never stops: the range is held to the text.
bool AnswerRangeExtents(const Call& call, QDBusVirtualObject&) {
  QAccessibleTextInterface* text = call.object->textInterface();
  if (text == nullptr) return false;
  const int count = text->characterCount();
  const int start = std::clamp(call.intAt(0), 0, count);
  const int end = std::clamp(call.intAt(1), start, count);
  return AnswerPlace(call, {start, end, call.message.arguments().at(2)});
}

bool AnswerPosition(const Call& call, QDBusVirtualObject&) {
  const Pixels pixels(call.object);
  const std::optional<QPoint> corner = CornerAsked(call, pixels);
  if (!corner) return true;
  const std::optional<QRect> logical =
      ReadRect(call.ask(call.message.interface(), QStringLiteral("GetExtents"), {0u}));
  if (!logical) return false;
  const QPoint at = pixels.toScreen(*logical).topLeft() - *corner;
  call.reply({at.x(), at.y()});
  return true;
}

bool AnswerSize(const Call& call, QDBusVirtualObject&) {
  const std::optional<QRect> logical =
      ReadRect(call.ask(call.message.interface(), QStringLiteral("GetExtents"), {0u}));
  if (!logical) return false;
  const QRect shown = Pixels(call.object).toScreen(*logical);
  call.reply({shown.width(), shown.height()});
  return true;
}

// A point given (the first two arguments), in the coordinates the last names.
bool AnswerAtPoint(const Call& call, QDBusVirtualObject&) {
  const Pixels pixels(call.object);
  const std::optional<QPoint> corner = CornerAsked(call, pixels);
  if (!corner) return true;
  const QPoint at = pixels.fromScreen(QPointF(call.intAt(0), call.intAt(1)) + QPointF(*corner));
  call.askWith({at.x(), at.y(), 0u});
  return true;
}

struct Guarded {
  QStringView interface;
  QStringView member;
  Rule rule;
};

const Guarded Rules[] = {
    {u"org.freedesktop.DBus.Properties", u"GetAll", AnswerGetAll},
    {u"org.freedesktop.DBus.Properties", u"Set", AnswerSetApplicationId},
    {u"org.a11y.atspi.Value", u"SetCurrentValue", AnswerSetCurrentValue},
    {u"org.a11y.atspi.Text", u"GetBoundedRanges", RefuseBoundedRanges},
    {u"org.a11y.atspi.Text", u"GetRangeExtents", AnswerRangeExtents},
    {u"org.a11y.atspi.Text", u"GetCharacterExtents", AnswerExtents},
    {u"org.a11y.atspi.Text", u"GetOffsetAtPoint", AnswerAtPoint},
    {u"org.a11y.atspi.Component", u"GetExtents", AnswerExtents},
    {u"org.a11y.atspi.Component", u"GetPosition", AnswerPosition},
    {u"org.a11y.atspi.Component", u"GetSize", AnswerSize},
    {u"org.a11y.atspi.Component", u"Contains", AnswerAtPoint},
    {u"org.a11y.atspi.Component", u"GetAccessibleAtPoint", AnswerAtPoint},
    {u"org.a11y.atspi.EditableText", u"InsertText", AnswerInsertText},
    {u"org.a11y.atspi.Table", u"GetAccessibleAt", AnswerNoCellAt},
    {u"org.a11y.atspi.Table", u"GetIndexAt", AnswerNoCellAt},
    {u"org.a11y.atspi.Table", u"GetRowExtentAt", AnswerNoCellAt},
    {u"org.a11y.atspi.Table", u"GetColumnExtentAt", AnswerNoCellAt},
    {u"org.a11y.atspi.Table", u"IsSelected", AnswerNoCellAt},
    {u"org.a11y.atspi.Table", u"GetRowAtIndex", AnswerNoCellOfIndex},
    {u"org.a11y.atspi.Table", u"GetColumnAtIndex", AnswerNoCellOfIndex},
    {u"org.a11y.atspi.Table", u"GetRowColumnExtentsAtIndex", AnswerNoCellOfIndex},
    {u"org.a11y.atspi.Action", u"DoAction", AnswerActionFirst},
};

class Guard final : public QDBusVirtualObject {
 public:
  using QDBusVirtualObject::QDBusVirtualObject;
  void guard(QDBusVirtualObject* bridge) { bridge_ = bridge; }
  bool guards(const QObject* object) const { return object == this; }
  QString introspect(const QString& path) const override {
    return bridge_ ? bridge_->introspect(path) : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  Declared declaredAt(const QString& path);

  QPointer<QDBusVirtualObject> bridge_;
  QHash<QString, Declared> declared_;  // by the introspection's text
};

Declared Guard::declaredAt(const QString& path) {
  const QString xml = introspect(path);
  auto found = declared_.find(xml);
  if (found == declared_.end()) found = declared_.insert(xml, ReadDeclared(xml));
  return *found;
}

bool Guard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  // A path of no object the bridge has, or of one gone from the program (a cell of a larger board
  // than there is now): D-Bus says so.
  QAccessibleInterface* object = ObjectAt(message.path());
  if (!bridge_ || object == nullptr || !object->isValid() ||
      message.type() != QDBusMessage::MethodCallMessage)
    return false;
  // The program's own calls, which the rules make, are the bridge's to answer.
  if (message.service() == connection.baseService())
    return bridge_->handleMessage(message, connection);
  const Declared declared = declaredAt(message.path());
  const Call call{message, connection, declared, object};
  const QString member = message.interface() + u'.' + message.member();
  const auto method = declared.methods.constFind(member);
  // The bridge reads each argument it expects without asking whether the call has it: a call
  // with fewer arguments than declared, or others, would have it read past their end. Of the
  // methods it does not declare, it answers some that take none.
  const bool declaredHere = method != declared.methods.cend();
  if (!declaredHere && !message.arguments().isEmpty()) {
    call.refuse(QDBusError::UnknownMethod, QStringLiteral("no method %1 here").arg(member));
    return true;
  }
  if (declaredHere && *method != message.signature()) {
    call.refuse(
        QDBusError::InvalidArgs,
        QStringLiteral("%1 takes (%2), not (%3)").arg(member, *method, message.signature()));
    return true;
  }
  for (const Guarded& guarded : Rules)
    if (guarded.interface == message.interface() && guarded.member == message.member() &&
        guarded.rule(call, *bridge_))
      return true;
  if (bridge_->handleMessage(message, connection)) return true;
  // What the bridge declines on an object it has, D-Bus would call an object that does not exist.
  if (declaredHere)
    call.refuse(QDBusError::InvalidArgs,
                QStringLiteral("no answer to %1 with these arguments").arg(member));
  else
    call.refuse(QDBusError::UnknownMethod, QStringLiteral("no method %1 here").arg(member));
  return true;
}

// Puts the guard in front of the bridge's object, where the bridge has one and it is not guarded.
void Install() {
  static QPointer<Guard> guard;
  QDBusConnection bus(BridgeConnection);
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(BridgePath));
  if (bridge == nullptr || (guard && guard->guards(bridge))) return;
  if (!guard) guard = new Guard(qApp);
  bus.unregisterObject(BridgePath, QDBusConnection::UnregisterTree);
  guard->guard(bridge);
  bus.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath);
}

// The bridge registers its object just after it turns accessibility on, in the same step: the
// guard is installed in the next step, before any call to the object is handled.
class Observer final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QMetaObject::invokeMethod(qApp, Install, Qt::QueuedConnection);
  }
};

}  // namespace
#endif

void GuardReaderBus() {
#ifdef ZORVIK_HAVE_QTDBUS
  static Observer observer;
  QAccessible::installActivationObserver(&observer);
  if (QAccessible::isActive()) Install();
#endif
}

}  // namespace zorvik
