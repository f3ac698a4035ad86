#include "window/WindowIcon.h"

#include <QIconEngine>
#include <QLibraryInfo>
#include <QPixmap>
#include <QVersionNumber>

namespace
{

struct IconImage {
    qreal scale; // its pixel density
    const char *file;
};

// The 256-pixel image serves twice: as the largest size and as the 128 design at twice the
// density.
constexpr IconImage iconImages[] = {
    {1, ":/art/icon-16.png"},    {2, ":/art/icon-16@2x.png"},  {1, ":/art/icon-32.png"},
    {2, ":/art/icon-32@2x.png"}, {1, ":/art/icon-48.png"},     {2, ":/art/icon-48@2x.png"},
    {1, ":/art/icon-128.png"},   {1, ":/art/icon-128@2x.png"}, {2, ":/art/icon-128@2x.png"},
};

// Qt's own engine chooses by density first and size second, in the way the running Qt asks.
QIcon decodedIcon()
{
    QIcon icon;
    for (const IconImage &image : iconImages) {
        QPixmap pixmap(QString::fromLatin1(image.file));
        pixmap.setDevicePixelRatio(image.scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Decoding the nine images took a sixth of the start-up, also where nothing shows them, as on
// a Wayland desktop that takes the icon from the desktop entry: they are decoded when the
// icon is first asked about, and Qt's own engine answers from then on.
class DecodedWhenAsked : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // Qt 6.8 asks in points; earlier versions asked in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        static const bool inPoints = QLibraryInfo::version() >= QVersionNumber(6, 8);
        return icon().pixmap(inPoints ? size : size / scale, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new DecodedWhenAsked(*this); }

private:
    QIcon &icon()
    {
        if (m_icon.isNull())
            m_icon = decodedIcon();
        return m_icon;
    }

    QIcon m_icon;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DecodedWhenAsked);
}
