#pragma once

#include "engine/ui/Layout.h"

namespace vantrel {

/// Base of the layouts that place a node's active children, in order from the top left. They keep their pivots, and
/// may be moved freely until the next change of a size or of the children.
class LayoutGroup : public Layout {
public:
    void Bind(Binder& scene) override;

protected:
    struct Item {
        Ref<vantrel::Node> Node;
        Vec2 Size;
        float Grow = 0;
    };

    /// The size that the items need together.
    virtual Vec2 Measure() const = 0;
    virtual void Arrange(const Rect& space) = 0;

    /// Where something of that size lies in a larger space.
    Rect Aligned(Vec2 size, const Rect& space) const { return {space.Min + (space.Size - size) * _align, size}; }
    /// The node's rectangle within its padding.
    Rect Space() const;
    static void Place(const Item& item, const Rect& rect);

    std::vector<Item> _items;
    Vec2 _spacing;

private:
    bool Refresh() final;
    void Forget() final { _size.reset(); }
    bool HasChanged() const;
    void TakeStock();

    struct SeenChild {
        Ref<vantrel::Node> Node;
        Vec2 SizeDelta;
        bool IsPresent;
    };

    std::vector<SeenChild> _seen; ///< All children, as the last refresh left them.
    std::optional<Vec2> _size;
    Vec2 _paddingLow; ///< Left and bottom.
    Vec2 _paddingHigh;
    Vec2 _align{0.5f, 0.5f};
    Fit _fit = Fit::None;
};

/// Children one after another along one axis.
class LineLayout : public LayoutGroup {
public:
    void Bind(Binder& scene) override;

protected:
    LineLayout(float Vec2::*along, float Vec2::*across) : _along(along), _across(across) {}

private:
    Vec2 Measure() const override;
    void Arrange(const Rect& space) override;

    float Vec2::*_along;
    float Vec2::*_across;
    bool _stretch = false;
};

class Row final : public LineLayout {
public:
    Row() : LineLayout(&Vec2::X, &Vec2::Y) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(&Vec2::Y, &Vec2::X) {}
};

/// Children in cells of one size, row by row.
class Grid final : public LayoutGroup {
public:
    void Bind(Binder& scene) override;

private:
    Vec2 Measure() const override;
    void Arrange(const Rect& space) override;
    int Columns() const;

    Vec2 _cell;
    int _columns = 0; ///< With none given, as many as fit.
};

/// Tells the layout of a node's parent how to treat it.
class LayoutItem final : public Component {
public:
    void Bind(Binder& scene) override;

    bool IsIgnored() const { return _isIgnored; }
    /// Its share of the length that the other items of a row or column leave, in place of a length of its own.
    float Grow() const { return _grow; }

private:
    bool _isIgnored = false;
    float _grow = 0;
};

} // namespace vantrel
