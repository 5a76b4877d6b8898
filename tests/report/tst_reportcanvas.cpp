/*
 * Drives the report canvas's scene, pages, regions, handles and view with synthetic scene mouse
 * events, then checks the resulting geometry, selection, lists and z order. init gives each test a
 * fresh MyGraphicsScene and a reset factory, and cleanup deletes the scene. page() turns the
 * scene's first page into a white image that draws through that factory. draw() makes a region by
 * clicking its two corners with a buttonless move in between. Events go straight to the scene, so
 * only the fitting and resize tests build a view. Expected rectangles and z lists are worked by
 * hand from the canvas rules.
 */
#include "CustomRectItem.h"
#include "CustomRectItemFactory.h"
#include "MyCornerItem.h"
#include "MyGraphicsImageItem.h"
#include "MyGraphicsScene.h"
#include "MyGraphicsView.h"
#include "SelectableProxyWidget.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QtTest>

// Expected values are the worked examples of the canvas rules (page column
// with a gap of a tenth of the height, handle edge table, z-order swaps).
class tst_ReportCanvas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fittedPagesStackInAColumn_data();
    void fittedPagesStackInAColumn();
    void fittingWithoutViewOnlyPlaces();
    void middleClickPlacesFromCentre();
    void regionDrawnBackwardsKeepsNegativeSize();
    void completionSelectsPageUnlessAlreadySelected();
    void clickWithoutFactoryDoesNothing();
    void pressAndDoubleClickReorder();
    void doubleClickSendsTopRegionDownAboveAnother();
    void zOrderIgnoresItemsOutsideCurrentPage();
    void handleDragsMoveTheTableEdges_data();
    void handleDragsMoveTheTableEdges();
    void regionMoveStaysOnPage();
    void rightDoubleClickRemovesButPageKeepsRegion();
    void handlesKeepScreenSize();
    void embeddedBoxesToggleSelection();
    void viewResizeSignals();
    void removingPagesKeepsCurrentValid();

private:
    // Owned by the fixture; deleting it in cleanup also deletes every item still in the scene,
    // including regions added with addItem.
    MyGraphicsScene *m_scene = nullptr;
    // Reassigned in each init so state such as pointsLeft starts fresh; page() stores its address
    // in the page.
    CustomRectItemFactory m_factory;
    // Helpers that build gestures from single scene events, and that prepare a page and draw
    // regions on it.
    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void click(QPointF pos, Qt::MouseButton button = Qt::LeftButton);
    void drag(QPointF from, QPointF to);
    MyGraphicsImageItem *page(int w, int h);
    CustomItemBase *draw(MyGraphicsImageItem *page, QPointF a, QPointF b);
};

void tst_ReportCanvas::init()
{
    m_scene = new MyGraphicsScene;
    m_factory = CustomRectItemFactory();
}

void tst_ReportCanvas::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
}

// Sets the scene, last-scene and button-down positions all to pos, so each move carries only its
// absolute point and no delta from a previous one. The screen position reuses the scene
// coordinates, rounded.
void tst_ReportCanvas::send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setLastScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setButton(button);
    event.setButtons(buttons);
    // Only events that name a button record where it went down; moves pass NoButton and keep the
    // default.
    if (button != Qt::NoButton)
        event.setButtonDownScenePos(button, pos);
    // Starts unaccepted so that whether it counts as handled is left to the scene and its items.
    event.setAccepted(false);
    // Delivery is synchronous, so assertions right after a call already see its effect.
    QApplication::sendEvent(m_scene, &event);
}

void tst_ReportCanvas::click(QPointF pos, Qt::MouseButton button)
{
    // The press reports its button as held; the release reports none held, as a real release does.
    send(QEvent::GraphicsSceneMousePress, pos, button, button);
    send(QEvent::GraphicsSceneMouseRelease, pos, button, Qt::NoButton);
}

void tst_ReportCanvas::drag(QPointF from, QPointF to)
{
    send(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    // The midpoint move makes the item see at least two moves with the left button held before the
    // release at the target.
    send(QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The scene's first page with a white image of w x h, centred on the origin.
MyGraphicsImageItem *tst_ReportCanvas::page(int w, int h)
{
    // Relies on the scene holding a page before any addImageItem, as
    // removingPagesKeepsCurrentValid also checks.
    MyGraphicsImageItem *p = m_scene->m_ImageItemArray.first();
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    p->m_pixmap = pixmap;
    // Without a factory, clicks on the page draw nothing (see clickWithoutFactoryDoesNothing).
    p->m_pFactory = &m_factory;
    // In mode 2 a finished region goes to m_vecTextItems; in mode 1 it goes to m_vecImageItems, as
    // regionDrawnBackwardsKeepsNegativeSize checks.
    p->m_nDrawMode = 2;
    return p;
}

// The first click starts a region, the buttonless move stretches it, and the second click
// completes it. Returns the new last item only when exactly one item was added, otherwise nullptr,
// so callers must QVERIFY the result.
CustomItemBase *tst_ReportCanvas::draw(MyGraphicsImageItem *p, QPointF a, QPointF b)
{
    const int before = p->m_listItems.size();
    click(a);
    send(QEvent::GraphicsSceneMouseMove, b, Qt::NoButton, Qt::NoButton);
    click(b);
    return p->m_listItems.size() == before + 1 ? p->m_listItems.last() : nullptr;
}

void tst_ReportCanvas::fittedPagesStackInAColumn_data()
{
    QTest::addColumn<bool>("toWidth");
    QTest::newRow("fit to width") << true;
    QTest::newRow("whole page") << false;
}

void tst_ReportCanvas::fittedPagesStackInAColumn()
{
    QFETCH(bool, toWidth);
    MyGraphicsView view;
    view.setScene(m_scene);
    view.resize(300, 300);
    QPixmap pixmap(80, 100);
    pixmap.fill(Qt::white);
    m_scene->addImageItem();
    m_scene->addImageItem();
    // Each page is 100 high with a gap of 10, a tenth of its height, so the tops are 0, 110 and
    // 220 and the centres are 50 lower; x comes from m_ptCenter.
    const QList<qreal> centres = {50, 160, 270};
    for (int i = 0; i < 3; ++i) {
        MyGraphicsImageItem *p = m_scene->m_ImageItemArray.at(i);
        p->m_pixmap = pixmap;
        p->m_ptCenter = QPointF(40, 60);
        // Both fit modes must give the same column placement; they differ only in the view's
        // scale, checked below.
        toWidth ? p->RescaleImageFit2Width() : p->RescaleImage2View();
        QCOMPARE(p->pos(), QPointF(40, centres.at(i)));
        QCOMPARE(p->sceneBoundingRect().top(), 110.0 * i);
    }
    // Fitting to the width of a portrait page in a square view magnifies it
    // to the view's width; the whole page fits the height instead.
    const qreal scale = view.transform().m11();
    QVERIFY(scale > 0);
    if (toWidth)
        QVERIFY(100 * scale > view.viewport()->height());
    else
        QVERIFY(100 * scale <= view.viewport()->height() + 1);
}

void tst_ReportCanvas::fittingWithoutViewOnlyPlaces()
{
    MyGraphicsImageItem *p = page(80, 100);
    // With no view the page is still placed: x is 7 from m_ptCenter, and y is 50, half of the 100
    // height, so the top sits at 0.
    p->m_ptCenter = QPointF(7, 0);
    p->RescaleImageFit2Width();
    QCOMPARE(p->pos(), QPointF(7, 50));
}

void tst_ReportCanvas::middleClickPlacesFromCentre()
{
    m_scene->addImageItem();
    MyGraphicsImageItem *third = m_scene->addImageItem();
    QPixmap pixmap(80, 100);
    third->m_pixmap = pixmap;
    third->m_ptCenter = QPointF(40, 60);
    third->setPos(500, 500);
    // A middle click on the third page drops the manual (500, 500) position in favour of its slot
    // in the column, with x from m_ptCenter.
    click(QPointF(500, 500), Qt::MiddleButton);
    QCOMPARE(third->pos(), QPointF(40, 180));
}

void tst_ReportCanvas::regionDrawnBackwardsKeepsNegativeSize()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    // The page covers scene 0..400 on both axes. Drawn from (300, 250) back to (120, 100), the
    // width is 120 - 300 = -180 and the height 100 - 250 = -150; the rectangle is not normalised.
    CustomItemBase *region = draw(p, QPointF(300, 250), QPointF(120, 100));
    QVERIFY(region);
    QCOMPARE(region->type(), 65539);
    QCOMPARE(region->m_rect, QRectF(300, 250, -180, -150));
    QCOMPARE(region->m_pImageItem, p);
    QCOMPARE(p->m_vecTextItems, QVector<CustomItemBase *>{region});
    QVERIFY(p->m_vecImageItems.isEmpty());
    QCOMPARE(region->m_brush.color(), QColor(0, 255, 255, 100));
    QCOMPARE(region->scene(), m_scene);
    // The region sits at the scene's top level rather than under the page; its link to the page is
    // m_pImageItem.
    QVERIFY(!region->parentItem());
    QVERIFY(!p->m_bIsDrawing);
    QCOMPARE(m_factory.pointsLeft, 1);

    // Two clicks on one point make a zero region with every handle there.
    p->m_nDrawMode = 1;
    CustomItemBase *dot = draw(p, QPointF(50, 60), QPointF(50, 60));
    QVERIFY(dot);
    QCOMPARE(dot->m_rect, QRectF(50, 60, 0, 0));
    QCOMPARE(p->m_vecImageItems, QVector<CustomItemBase *>{dot});
    for (MyCornerItem *handle : dot->m_listHandles)
        QCOMPARE(handle->m_ptPos, QPointF(50, 60));
}

void tst_ReportCanvas::completionSelectsPageUnlessAlreadySelected()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    // On a page that is not selected, completing a region selects the page and leaves the region
    // unselected with its handles hidden.
    CustomItemBase *first = draw(p, QPointF(10, 10), QPointF(60, 60));
    QVERIFY(first);
    QVERIFY(!first->isSelected());
    QVERIFY(p->isSelected());
    for (MyCornerItem *handle : first->m_listHandles)
        QVERIFY(!handle->isVisible());

    // Completion happens on the press; the click's release then leaves the
    // clicked page alone selected, as for any click on an item.
    click(QPointF(100, 10));
    // The page is selected now, so this completing press selects the new region and shows its
    // handles instead.
    send(QEvent::GraphicsSceneMousePress, QPointF(150, 60), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(p->m_listItems.size(), 2);
    CustomItemBase *second = p->m_listItems.last();
    QVERIFY(second->isSelected());
    for (MyCornerItem *handle : second->m_listHandles)
        QVERIFY(handle->isVisible());
    send(QEvent::GraphicsSceneMouseRelease, QPointF(150, 60), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!second->isSelected());
}

void tst_ReportCanvas::clickWithoutFactoryDoesNothing()
{
    MyGraphicsImageItem *p = page(400, 400);
    // With no factory the clicks neither start a region nor select the page.
    p->m_pFactory = nullptr;
    click(QPointF(10, 10));
    click(QPointF(50, 50));
    QVERIFY(p->m_listItems.isEmpty());
    QVERIFY(!p->m_bIsDrawing);
    QVERIFY(!p->isSelected());
}

void tst_ReportCanvas::pressAndDoubleClickReorder()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    CustomItemBase *r1 = draw(p, QPointF(10, 10), QPointF(60, 60));
    CustomItemBase *r2 = draw(p, QPointF(100, 10), QPointF(150, 60));
    // Drawn from outside the first region, overlapping it.
    CustomItemBase *r3 = draw(p, QPointF(40, 0), QPointF(80, 80));
    QVERIFY(r1 && r2 && r3);
    // z values are handed out in drawing order, and m_listZValue keeps them in m_listItems order
    // (r1, r2, r3).
    QCOMPARE(p->m_listZValue, (QList<int>{1, 2, 3}));

    // (120, 30) lies only in r2. The press lifts it to the top value 3, and r3, which held 3,
    // takes r2's old 2.
    click(QPointF(120, 30));
    QCOMPARE(p->m_listZValue, (QList<int>{1, 3, 2}));
    QCOMPARE(r2->zValue(), 3.0);
    QCOMPARE(r3->zValue(), 2.0);
    QCOMPARE(r1->zValue(), 1.0);

    // (50, 40) lies in r1 (z 1) and r3 (z 2), and r3 is on top. The double click sends r3 to 1 and
    // raises each other region by one: r1 1 -> 2, r2 3 -> 4.
    send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(50, 40), Qt::LeftButton, Qt::LeftButton);
    // Release ends the double-click gesture the way a real mouse would.
    send(QEvent::GraphicsSceneMouseRelease, QPointF(50, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(r3->zValue(), 1.0);
    QCOMPARE(r1->zValue(), 2.0);
    QCOMPARE(r2->zValue(), 4.0);
}

void tst_ReportCanvas::doubleClickSendsTopRegionDownAboveAnother()
{
    // Raising the others lifts the region just below onto the clicked
    // region's value; it must not be taken for the clicked one.
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    CustomItemBase *r1 = draw(p, QPointF(10, 10), QPointF(60, 60));
    CustomItemBase *r2 = draw(p, QPointF(30, 0), QPointF(80, 80));
    QVERIFY(r1 && r2);
    // Z values set by hand in m_listItems order, so r1 holds 2 and r2 holds 1; applyZValues pushes
    // them onto the items.
    p->m_listZValue = {2, 1};
    p->applyZValues();
    // (45, 45) lies in both regions. r1 at 2 is clicked; raising r2 from 1 gives it 2, r1's old
    // value, and r1 must then drop to 1.
    send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(45, 45), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(r1->zValue(), 1.0);
    QCOMPARE(r2->zValue(), 2.0);
}

void tst_ReportCanvas::zOrderIgnoresItemsOutsideCurrentPage()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    QVERIFY(draw(p, QPointF(10, 10), QPointF(60, 60)));
    QVERIFY(draw(p, QPointF(30, 0), QPointF(80, 80)));

    // An embedded box has a z value that no region of the page holds.
    auto *box = new SelectableProxyWidget;
    box->setWidget(new QLabel);
    box->setGeometry(QRectF(250, 250, 50, 50));
    box->setZValue(7);
    box->setParentItem(p);
    // setPos overrides the position that setGeometry set, so the box covers page coordinates
    // 50..100, which is scene 250..300, and the click at 275 hits the box, not a region.
    box->setPos(50, 50);
    click(QPointF(275, 275));
    QCOMPARE(p->m_listZValue, (QList<int>{1, 2}));
}

void tst_ReportCanvas::handleDragsMoveTheTableEdges_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("result");
    // Handles run clockwise from 1 at top left. A handle moves only its own edges: x from the drag
    // moves the left or right edge, y moves the top or bottom. E.g. "7 bottom left" to (0, 70)
    // puts the left edge at 0 and the bottom at 70, giving (0, 10, 110, 60).
    const QRectF r(10, 10, 100, 50);
    QTest::newRow("1 across both edges")
        << 1 << QRectF(0, 0, 100, 50) << QPointF(120, 60) << QRectF(120, 60, -20, -10);
    QTest::newRow("2 top") << 2 << r << QPointF(90, 0) << QRectF(10, 0, 100, 60);
    QTest::newRow("3 top right") << 3 << r << QPointF(130, 5) << QRectF(10, 5, 120, 55);
    QTest::newRow("4 right") << 4 << r << QPointF(30, 70) << QRectF(10, 10, 20, 50);
    QTest::newRow("5 bottom right") << 5 << r << QPointF(50, 100) << QRectF(10, 10, 40, 90);
    QTest::newRow("6 bottom") << 6 << r << QPointF(0, 70) << QRectF(10, 10, 100, 60);
    QTest::newRow("7 bottom left") << 7 << r << QPointF(0, 70) << QRectF(0, 10, 110, 60);
    QTest::newRow("8 left") << 8 << r << QPointF(-10, 0) << QRectF(-10, 10, 120, 50);
    QTest::newRow("8 past the right edge") << 8 << r << QPointF(150, 35) << QRectF(150, 10, -40, 50);
}

void tst_ReportCanvas::handleDragsMoveTheTableEdges()
{
    QFETCH(int, handle);
    QFETCH(QRectF, start);
    QFETCH(QPointF, to);
    QFETCH(QRectF, result);
    MyGraphicsImageItem *p = page(400, 400);
    // Built directly rather than drawn, then linked to the page; selecting it makes its handles
    // available to press.
    auto *region = new CustomRectItem(start);
    region->m_pImageItem = p;
    m_scene->addItem(region);
    region->setZValue(1);
    region->setSelected(true);
    MyCornerItem *corner = nullptr;
    for (MyCornerItem *h : region->m_listHandles) {
        if (h->m_nType == handle)
            corner = h;
    }
    QVERIFY(corner);
    // Dragging from the handle's own point makes the press land on that handle.
    drag(corner->m_ptPos, to);
    QCOMPARE(region->m_rect, result);
    // No handle other than the dragged one may be left marked as pressed.
    for (MyCornerItem *h : region->m_listHandles)
        QVERIFY(!h->m_bPressed || h == corner);
}

void tst_ReportCanvas::regionMoveStaysOnPage()
{
    // The page is centred on the origin, so it spans x -300..300 and y -200..200.
    MyGraphicsImageItem *p = page(600, 400);
    auto *region = new CustomRectItem(QRectF(-200, -50, 100, 50));
    region->m_pImageItem = p;
    m_scene->addItem(region);
    region->setZValue(1);
    // The move of -300 would put the left edge at -500; it stops at the page's left edge, -300.
    // The move changes m_rect, not the item's position.
    drag(QPointF(-150, -25), QPointF(-450, -25));
    QCOMPARE(region->m_rect, QRectF(-300, -50, 100, 50));
    QCOMPARE(region->pos(), QPointF(0, 0));
    // The move of (650, 525) would give (350, 475); it is limited to 300 - 100 = 200 and 200 - 50
    // = 150 so the region stays on the page.
    drag(QPointF(-250, -25), QPointF(400, 500));
    QCOMPARE(region->m_rect, QRectF(200, 150, 100, 50));
    // A region larger than its page ends on the right and bottom edges.
    region->setRect(QRectF(0, 0, 700, 500));
    drag(QPointF(100, 100), QPointF(90, 90));
    // 300 - 700 = -400 and 200 - 500 = -300: the right and bottom limits decide, even though the
    // left and top edges then lie off the page.
    QCOMPARE(region->m_rect, QRectF(-400, -300, 700, 500));
}

void tst_ReportCanvas::rightDoubleClickRemovesButPageKeepsRegion()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    CustomItemBase *region = draw(p, QPointF(10, 10), QPointF(60, 60));
    QVERIFY(region);
    click(QPointF(30, 30), Qt::RightButton);
    send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(30, 30), Qt::RightButton, Qt::RightButton);
    send(QEvent::GraphicsSceneMouseRelease, QPointF(30, 30), Qt::RightButton, Qt::NoButton);
    // The double click takes the region and its handles out of the scene, but the page's lists
    // still hold it, as the next checks show.
    QVERIFY(!region->scene());
    QVERIFY(!region->m_listHandles.first()->scene());
    QCOMPARE(p->m_listItems, QList<CustomItemBase *>{region});
    QCOMPARE(p->m_vecTextItems, QVector<CustomItemBase *>{region});
    // The region no longer belongs to the scene, so its cleanup is left to the page's
    // deleteRegions, and m_listItems is emptied afterwards.
    p->deleteRegions();
    p->m_listItems.clear();
}

void tst_ReportCanvas::handlesKeepScreenSize()
{
    auto *region = new CustomRectItem(QRectF(10, 10, 40, 40));
    m_scene->addItem(region);
    region->setSelected(true);
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Draws the scene's 100 x 100 area into 200 x 200 pixels, a scale of 2, which the handles see
    // while painting.
    m_scene->render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 100, 100));
    painter.end();
    for (MyCornerItem *handle : region->m_listHandles) {
        QCOMPARE(handle->m_dScale, 2.0);
        QCOMPARE(handle->boundingRect().width(), 3.0);
    }
}

// Renders the area at twice its size over white and counts pure red pixels; the tests use it to
// see whether a box's selection outline is drawn.
static int redPixels(QGraphicsScene *scene, const QRectF &area)
{
    QImage image(area.size().toSize() * 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(), image.size()), area);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(255, 0, 0);
    }
    return count;
}

void tst_ReportCanvas::embeddedBoxesToggleSelection()
{
    MyGraphicsImageItem *p = page(400, 400);
    p->setPos(200, 200);
    // With no factory, clicks only affect selection and never start a region.
    p->m_pFactory = nullptr;
    auto makeBox = [p](QWidget *widget, QRectF geometry) {
        auto *box = new SelectableProxyWidget;
        box->setWidget(widget);
        box->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
        box->setGeometry(geometry);
        box->setParentItem(p);
        box->setZValue(1);
        return box;
    };
    // Geometry is in page coordinates: the page sits at (200, 200), so the label box covers scene
    // 10..110, inside imageArea.
    SelectableProxyWidget *image = makeBox(new QLabel, QRectF(-190, -190, 100, 100));
    SelectableProxyWidget *text = makeBox(new QTextEdit, QRectF(0, 0, 100, 100));
    const QRectF imageArea(0, 0, 120, 120);
    QCOMPARE(redPixels(m_scene, imageArea), 0);

    // A click on a box selects it and a second click clears it, so selection toggles instead of
    // sticking.
    click(QPointF(60, 60));
    QVERIFY(image->isSelected());
    QVERIFY(redPixels(m_scene, imageArea) > 0);
    click(QPointF(60, 60));
    QVERIFY(!image->isSelected());
    QCOMPARE(redPixels(m_scene, imageArea), 0);

    click(QPointF(250, 250));
    QVERIFY(text->isSelected());
    // Selecting the text box must draw no red outline over its scene area, 200..300.
    QCOMPARE(redPixels(m_scene, QRectF(190, 190, 120, 120)), 0);
    click(QPointF(250, 250));
    QVERIFY(!text->isSelected());
    QVERIFY(!p->isSelected());
}

void tst_ReportCanvas::viewResizeSignals()
{
    m_scene->setSceneRect(0, 0, 100, 100);
    MyGraphicsView view;
    view.setScene(m_scene);
    QSignalSpy resized(&view, &MyGraphicsView::SigResize);
    QSignalSpy centred(&view, &MyGraphicsView::SigWheel);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Showing the view resizes it, which emits SigResize with the new size and SigWheel once with
    // the remembered centre.
    QVERIFY(view.m_bConnected);
    QVERIFY(resized.count() >= 1);
    QCOMPARE(resized.last(), (QList<QVariant>{400, 300}));
    QCOMPARE(centred.count(), 1);
    QCOMPARE(centred.last().first().toPointF(), view.m_ptLastCenter);

    // A resize that leaves the centre's scene point in place.
    QResizeEvent same(view.size(), view.size());
    QApplication::sendEvent(&view, &same);
    QCOMPARE(resized.last(), (QList<QVariant>{400, 300}));
    QCOMPARE(centred.count(), 1);
}

void tst_ReportCanvas::removingPagesKeepsCurrentValid()
{
    MyGraphicsImageItem *first = m_scene->m_ImageItemArray.first();
    MyGraphicsImageItem *second = m_scene->addImageItem();
    QCOMPARE(second->m_nIndex, 1);
    // Each added page takes the next index, sits at z -1 below the regions, and becomes the
    // current page.
    QCOMPARE(second->type(), 65537);
    QCOMPARE(second->zValue(), -1.0);
    QCOMPARE(m_scene->m_ImageItem, second);
    // Removing the current page makes the remaining page current; removing the last page leaves no
    // current page and an empty array.
    m_scene->removeImageItem(second);
    QCOMPARE(m_scene->m_ImageItem, first);
    m_scene->removeImageItem(first);
    QVERIFY(!m_scene->m_ImageItem);
    QVERIFY(m_scene->m_ImageItemArray.isEmpty());
    // Presses on an empty scene only get the standard handling.
    click(QPointF(10, 10));
    send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
}

// QTEST_MAIN supplies main and the application object that the views and proxy widgets need.
QTEST_MAIN(tst_ReportCanvas)
#include "tst_reportcanvas.moc"
