/*
 * Binds each kind of object in a document's database to the implementations that answer for it.
 * The constants are unnamed outside this file, so constructing them at start-up is their whole
 * effect. Other files can extend a boss listed here with an AddIn, as DocumentKey.cpp does for the
 * document, so a list need not be complete. A class missing from a list matters to callers: they
 * query for an interface and have to test for null.
 */
#include "host/documents/DocumentBosses.h"

#include "host/documents/Document.h"
#include "host/documents/DocumentIdentifier.h"
#include "host/documents/DocumentPages.h"
#include "host/documents/DocumentSpreads.h"
#include "host/documents/DocumentSwatches.h"
#include "host/documents/FrameContent.h"
#include "host/documents/FrameFitting.h"
#include "host/documents/FrameGraphicAttributes.h"
#include "host/documents/FrameKind.h"
#include "host/documents/FrameTextStyle.h"
#include "host/documents/GeneratedImageRecord.h"
#include "host/documents/ItemFlags.h"
#include "host/documents/PageItemGeometry.h"
#include "host/documents/PageItemHierarchy.h"
#include "host/documents/PlacedMedia.h"
#include "host/documents/PlacedPicture.h"
#include "host/documents/RulerUnits.h"
#include "host/documents/SpreadContents.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/observers/ISubject.h"

namespace {

// The root object of the database. Like both kinds of spread it carries kSubjectImpl; the layers,
// pages, frames and groups below do not.
const BossClass kDocument{kDocumentBoss,
                          {Implementation<Document>(), Implementation<DocumentSpreads>(),
                           Implementation<DocumentIdentifier>(), Implementation<DataHolder<IRecoveredDocumentFlag>>(),
                           Implementation<RulerUnits>(), Implementation<DocumentPages>(),
                           Implementation<MasterSpreadList>(), Implementation<PlaceGunState>(),
                           Implementation<DocumentSwatches>(), Implementation<DocumentColourMode>(), kSubjectImpl}};
const BossClass kSpread{kSpreadBoss,
                        {Implementation<SpreadContents>(), Implementation<PageItemHierarchy>(), kSubjectImpl}};
// A master spread's name is its `IStringValue`.
const BossClass kMasterSpread{kMasterSpreadBoss,
                              {Implementation<SpreadContents>(), Implementation<PageItemHierarchy>(),
                               Implementation<MasterSpreadMark>(), kStringValueImpl, kSubjectImpl}};
// A page has PageHierarchy where the spreads, layers, frames and groups have PageItemHierarchy.
const BossClass kPage{kPageBoss, {Implementation<PageHierarchy>()}};
// A layer's name is its `IStringValue`.
const BossClass kLayer{kLayerBoss,
                       {Implementation<PageItemHierarchy>(), kStringValueImpl, Implementation<LayerFlags>()}};
// One boss serves every frame, whatever it holds. IGeneratedImageData gets no class of its own: it
// is tied to IGeneratedImageRecord, so both interfaces work on one state.
const BossClass kFrame{kFrameBoss,
                       {Implementation<PageItemHierarchy>(), Implementation<FrameGeometry>(),
                        Implementation<FrameContent>(), Implementation<FrameKind>(), Implementation<FrameTextStyle>(),
                        Implementation<GeneratedImageRecord>(), Implementation<PlacedPicture>(),
                        Implementation<PlacedMedia>(), kAnsweredBy<IGeneratedImageData, IGeneratedImageRecord>,
                        Implementation<PageItemLock>(), Implementation<FrameFitting>(),
                        Implementation<FrameGraphicAttributes>()}};
// Shares hierarchy and lock with frames but has its own geometry and no FrameContent, which is how
// DocumentCheck passes over groups when it counts empty frames.
const BossClass kGroup{
    kGroupBoss, {Implementation<PageItemHierarchy>(), Implementation<GroupGeometry>(), Implementation<PageItemLock>()}};

} // namespace
