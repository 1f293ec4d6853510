// A font description with the published properties of the platform's standard font
// object: what controls carry as their font and what CLogFont copies and builds from.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

class StdFont {
public:
    static constexpr int64_t kSizeScale = 10000;  // Size is fixed point, four decimals

    StdFont() = default;
    StdFont(const QString &name, double points, int16_t weight = 400, int16_t charset = 0);

    QString Name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Points, kept as a whole number of ten-thousandths.
    double Size() const { return double(m_size) / kSizeScale; }
    int64_t SizeFixed() const { return m_size; }
    void setSize(double points);
    void setSizeFixed(int64_t tenThousandths) { m_size = tenThousandths; }

    // Bold is a view of the weight: setting it rewrites Weight to 700 or 400.
    bool Bold() const { return m_weight > 500; }
    void setBold(bool bold) { m_weight = bold ? 700 : 400; }

    bool Italic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool Underline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    bool Strikethrough() const { return m_strikethrough; }
    void setStrikethrough(bool on) { m_strikethrough = on; }

    int16_t Weight() const { return m_weight; }
    void setWeight(int16_t weight) { m_weight = weight; }
    int16_t Charset() const { return m_charset; }
    void setCharset(int16_t charset) { m_charset = charset; }

    // The font a widget shows this description with.
    QFont toQFont() const;

    bool operator==(const StdFont &) const = default;

private:
    QString m_name;
    int64_t m_size = 0;
    int16_t m_weight = 400;
    int16_t m_charset = 0;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
};
