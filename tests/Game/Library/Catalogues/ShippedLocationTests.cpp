/*
 * Checks that the shipped content agrees with itself: library records, package tables and the
 * built packages. The helpers read JSON files and index them by id, asset name or scene path,
 * often as pointers into the parsed document, which must therefore outlive them. The parameterised
 * tests compare each language's library with the tables and gather faults in a list, so one run
 * reports many at once. The last two tests mount built packages and compare the sprites they yield
 * with the sizes and colours in the source tables, so the content must be built first.
 */
#include "Assets/Assets.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ShippedLocationTests {

namespace {

using nlohmann::json;

// The source tree's content, from which the expectations are read. Built packages are mounted from
// QM_BUILD_CONTENT_DIR instead.
const std::filesystem::path CONTENT = std::filesystem::path(QM_SOURCE_DIR) / "content";

json ReadJsonFile(const std::filesystem::path& file)
{
    // A file that can't be opened leaves the stream without input, and parse throws on that, so a
    // wrong path fails the test instead of giving an empty document.
    std::ifstream in(file);
    return json::parse(in);
}

std::set<int> Ids(const json& section)
{
    // Repeated ids collapse into one, so the set tells whether an id exists, not how many records
    // carry it.
    std::set<int> ids;
    for (const json& item : section)
        ids.insert(item.at("id").get<int>());
    return ids;
}

// Returns the first match as a pointer into section, or null. The caller has to keep the document
// in a variable for as long as it uses the pointer.
const json* ById(const json& section, int id)
{
    for (const json& item : section)
        if (item.at("id") == id)
            return &item;
    return nullptr;
}

// The decor and decor skin ids the library's items name (quests, event,
// bank, traffic, loot box and pass records, drops and targeting rules), each
// with where it stands.
struct References {
    // Pairs of place and id. An id named in several places is kept once for each, so a fault can
    // point at the exact spot.
    std::vector<std::pair<std::string, int>> decors;
    std::vector<std::pair<std::string, int>> skins;
};

// Walks the tree depth first and builds the place as it goes: from "event", element 2 and its key
// "decorId" give "event[2].decorId". Scalars end the walk.
void CollectReferences(const json& node, const std::string& where, References& found)
{
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            CollectReferences(node[i], where + "[" + std::to_string(i) + "]", found);
        return;
    }
    if (!node.is_object())
        return;
    for (const auto& [key, value] : node.items()) {
        const std::string at = where + "." + key;
        // Both spellings occur as keys. A 0 is taken as a real reference here, while previewDecor
        // below leaves 0 out.
        if ((key == "decorId" || key == "decorID") && value.is_number_integer())
            found.decors.emplace_back(at, value.get<int>());
        else if (key == "previewDecor" && value.is_number_integer() && value.get<int>() != 0)
            found.decors.emplace_back(at, value.get<int>());
        else if (key == "priorityDecor" && value.is_array())
            for (const json& id : value)
                found.decors.emplace_back(at, id.get<int>());
        else if ((key == "decorSkins" || key == "maxGradeDecorSkins") && value.is_array()) {
            // Elements that are not integers are passed over here; objects among them are still
            // searched by the recursive call at the end of the loop.
            for (const json& id : value)
                if (id.is_number_integer())
                    found.skins.emplace_back(at, id.get<int>());
        } else if (key == "decorSkin" && value.is_number_integer()) {
            // A targeting's decorSkin of 0 asks for no skin.
            if (value.get<int>() != 0)
                found.skins.emplace_back(at, value.get<int>());
        } else if (key == "decorSkin" && value.is_array()) {
            // In the array form each entry holds the skin's id under "decor", although it is a
            // skin and not a decor. This is one reason a plain "decor" key is not collected as a
            // decor by this walk.
            for (const json& entry : value)
                found.skins.emplace_back(at, entry.at("decor").get<int>());
        }
        // Runs for matched keys as well, so references nested inside them are found. A matched
        // number or list of numbers adds nothing the second time.
        CollectReferences(value, at, found);
    }
}

// The shipped packages by id: the table a package is built from, or its listed assets.
std::map<int, json> ShippedPackages()
{
    // Holds copies, so the result doesn't depend on the parsed files. If two bundles had the same
    // id, the later one would replace the earlier.
    std::map<int, json> packages;
    const json shipped = ReadJsonFile(CONTENT / "packages/shipped.json");
    for (const json& bundle : shipped.at("bundles"))
        packages[bundle.at("id").get<int>()]
            = bundle.contains("table") ? ReadJsonFile(CONTENT / "packages" / bundle.at("table").get<std::string>())
                                       : bundle;
    return packages;
}

std::set<std::string> AssetNames(const json& package)
{
    // A table lists its assets under "rows", a bundle without a table under "assets". A package
    // with neither makes at() throw.
    std::set<std::string> names;
    for (const json& row : package.contains("rows") ? package.at("rows") : package.at("assets"))
        names.insert(row.at("name").get<std::string>());
    return names;
}

// The objects of a scene by path from its roots, "Rooms/Lobby/Decor/Decor_1".
void CollectObjects(const json& node, const std::string& parent, std::map<std::string, const json*>& objects)
{
    // A root is passed an empty parent, so it gets its bare name without a leading slash; the
    // children extend that path.
    const std::string path = parent.empty() ? node.at("name").get<std::string>()
                                            : parent + "/" + node.at("name").get<std::string>();
    // The pointers lead into the scene's document. Siblings of the same name share a path, and the
    // later one takes the entry.
    objects[path] = &node;
    if (const auto children = node.find("children"); children != node.end())
        for (const json& child : *children)
            CollectObjects(child, path, objects);
}

// Finds the first component of the type. Null stands both for an object without components and for
// one that lacks this type.
const json* Component(const json& node, const std::string& type)
{
    if (const auto components = node.find("components"); components != node.end())
        for (const json& component : *components)
            if (component.at("type") == type)
                return &component;
    return nullptr;
}

} // namespace

class ShippedLocationTest : public ::testing::TestWithParam<std::string> {
protected:
    // Parses the file anew on each call, so a test stores the result before taking pointers into
    // it.
    json Library() const { return ReadJsonFile(CONTENT / "library/src" / ("Library_" + GetParam() + ".json")); }
};

TEST_P(ShippedLocationTest, EveryDecorAndSkinThatItemsNameIsARecordWithItsRoomAndPackage)
{
    // Four sections are joined by id: references lead to decors and skins, decors to rooms, and
    // skins to decors and packages.
    const json library = Library();
    const std::set<int> decors = Ids(library.at("decor"));
    const std::set<int> skins = Ids(library.at("decorSkins"));
    const std::set<int> rooms = Ids(library.at("room"));
    const std::set<int> bundles = Ids(library.at("bundle"));

    References found;
    // The two sections left out are checked record by record further down, where the fault can
    // name the decor or skin by its id.
    for (const auto& [section, value] : library.items())
        if (section != "decor" && section != "decorSkins")
            CollectReferences(value, section, found);
    // The walk doesn't pick up a quest's "decor" key, so it is added here. A quest without that
    // key makes at() throw.
    for (const json& quest : library.at("quest"))
        found.decors.emplace_back("quest " + std::to_string(quest.at("id").get<int>()), quest.at("decor").get<int>());
    // Without these two checks a renamed key could leave the lists empty, and the loops below
    // would pass with nothing compared.
    ASSERT_FALSE(found.decors.empty());
    ASSERT_FALSE(found.skins.empty());

    // Comparing the list with an empty one at the end prints the gathered faults together, where
    // an assertion in the loops would stop at the first.
    std::vector<std::string> faults;
    for (const auto& [where, id] : found.decors)
        if (!decors.contains(id))
            faults.push_back(where + ": no decor " + std::to_string(id));
    for (const auto& [where, id] : found.skins)
        if (!skins.contains(id))
            faults.push_back(where + ": no decor skin " + std::to_string(id));
    for (const json& decor : library.at("decor"))
        if (!rooms.contains(decor.at("roomId").get<int>()))
            faults.push_back("decor " + decor.at("id").dump() + ": no room " + decor.at("roomId").dump());
    for (const json& skin : library.at("decorSkins")) {
        if (!decors.contains(skin.at("decorId").get<int>()))
            faults.push_back("decor skin " + skin.at("id").dump() + ": no decor " + skin.at("decorId").dump());
        if (!bundles.contains(skin.at("bundleId").get<int>()))
            faults.push_back("decor skin " + skin.at("id").dump() + ": no package " + skin.at("bundleId").dump());
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// What the location scene finds of the library in location 1's packages: its
// scene in the location's package, every decor of its rooms an object of the
// scene at the decor's path, and every look of it in the package the
// library names for it; the During package with its timeline.
TEST_P(ShippedLocationTest, LocationOnesDecorsAreSceneObjectsWithEveryLookInItsPackage)
{
    const json library = Library();
    const std::map<int, json> packages = ShippedPackages();
    const json* location = ById(library.at("location"), 1);
    ASSERT_NE(location, nullptr);
    // A package counts as shipped when the library has its record, the record's inBuild is true (a
    // missing flag counts as false) and shipped.json lists its id. Null means that one of the
    // three fails.
    const auto shippedRecord = [&](int id) -> const json* {
        const json* record = ById(library.at("bundle"), id);
        return record && record->value("inBuild", false) && packages.contains(id) ? record : nullptr;
    };

    const int art = location->at("bundle").get<int>();
    // These have to be ASSERTs: packages.at() and the uses of scene below rely on the package and
    // the scene being there.
    ASSERT_NE(shippedRecord(art), nullptr) << "the location's package is shipped";
    const json* scene = nullptr;
    for (const json& row : packages.at(art).at("rows"))
        if (row.at("name") == "location_1" && row.value("type", "") == "scene")
            scene = &row;
    ASSERT_NE(scene, nullptr);
    std::map<std::string, const json*> objects;
    for (const json& root : scene->at("roots"))
        CollectObjects(root, "", objects);
    // Expectations, not assertions, so that each missing object is reported by name in one run.
    for (const char* name : {"Rooms", "Characters", "CameraBounds/Left", "CameraBounds/Right", "CameraBounds/Top",
                             "CameraBounds/Bottom", "Cameras/CutSceneCamera", "Cameras/SecondaryCutSceneCamera",
                             "Cameras/UICutSceneCamera"})
        EXPECT_TRUE(objects.contains(name)) << name;

    const int during = location->at("defaultDuringBundle").get<int>();
    ASSERT_NE(shippedRecord(during), nullptr) << "the During package is shipped";
    EXPECT_TRUE(AssetNames(packages.at(during)).contains("During_All"));

    std::vector<std::string> faults;
    // A look's prefab in the package of the record, with the skins' pictures.
    const auto checkLook = [&](const std::string& decor, const std::string& assetPath, const std::string& look,
                               int package, const std::string& title) {
        // Leaving early matters, since packages.at(package) below throws for an id that is not
        // among the shipped ones.
        const json* record = shippedRecord(package);
        if (!record) {
            faults.push_back(decor + " " + look + ": package " + std::to_string(package) + " is not shipped");
            return;
        }
        // An empty title means that any shipped package will do.
        if (!title.empty() && record->at("title") != title)
            faults.push_back(decor + " " + look + ": package " + record->at("title").get<std::string>() + ", not "
                             + title);
        std::vector<std::string> names{assetPath + "/" + look + ".prefab"};
        // A look named "Var_1" needs four assets: Var_1.prefab, Var_1_prv.prefab,
        // Var_1_preview.png and Var_1_card.png. One named "State_1" needs just its prefab.
        if (look.find("Var_") == 0)
            for (const char* suffix : {"_prv.prefab", "_preview.png", "_card.png"})
                names.push_back(assetPath + "/" + look + suffix);
        const std::set<std::string> assets = AssetNames(packages.at(package));
        for (const std::string& name : names)
            if (!assets.contains(name))
                faults.push_back(decor + ": no " + name + " in package " + std::to_string(package));
    };
    int checked = 0;
    for (const json& decor : library.at("decor")) {
        // Decors in rooms of other locations are skipped. So are those whose room has no record,
        // which the test above reports.
        const json* room = ById(library.at("room"), decor.at("roomId").get<int>());
        if (!room || room->at("location") != 1)
            continue;
        const std::string path = decor.at("scenePath").get<std::string>();
        // For a room named Lobby the prefix is "Rooms/Lobby/Decor/Decor_", which
        // "Rooms/Lobby/Decor/Decor_1" starts with. A mismatch is noted and the decor's other
        // checks still run.
        const std::string roomPrefix = "Rooms/" + room->at("roomName").get<std::string>() + "/Decor/Decor_";
        if (path.rfind(roomPrefix, 0) != 0)
            faults.push_back(path + ": not a decor of room " + room->at("roomName").get<std::string>());
        const auto object = objects.find(path);
        // Null covers both a path with no object and an object without the component. The
        // component must also repeat the path in its own ScenePath. The lines after this one read
        // from it, hence the continue.
        const json* component = object == objects.end() ? nullptr : Component(*object->second, "SceneDecor");
        if (!component || component->at("ScenePath") != path) {
            faults.push_back(path + ": no scene decor at its path");
            continue;
        }
        // The title expected of the package that holds the decor's stages: a prefix of "x/" gives
        // "x/base". It is compared with the room's initial package here and with the package of
        // each State_ look below.
        const std::string base = component->at("BundlePathPrefix").get<std::string>() + "base";
        const json* basePackage = ById(library.at("bundle"), room->at("initialStateBundleId").get<int>());
        if (!basePackage || basePackage->at("title") != base)
            faults.push_back(path + ": the room's first package is not " + base);
        const json& states = component->at("AllDecorStates");
        for (const json& skin : library.at("decorSkins")) {
            if (skin.at("decorId") != decor.at("id"))
                continue;
            const std::string look = skin.at("systemId").get<std::string>();
            // The scene component lists the looks it knows by name, so a skin whose systemId is
            // missing there is a fault even when its assets are packed.
            if (std::find(states.begin(), states.end(), look) == states.end())
                faults.push_back(path + ": " + look + " is not among its states");
            // Only looks starting with "State_" are tied to the base package. For others the title
            // stays empty and the package named by the skin's bundleId just has to be shipped.
            const bool stage = look.find("State_") == 0;
            checkLook(path, component->at("AssetPath").get<std::string>(), look, skin.at("bundleId").get<int>(),
                      stage ? base : "");
        }
        ++checked;
    }
    // Counts decors that got through to the end of the loop, so the test can't pass because the
    // filters above skipped them all.
    EXPECT_GE(checked, 5);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Every look of the location's packages as the build draws it: the prefab
// made from its asset path shows its picture at the canvas's size, 100 px a unit.
TEST(ShippedLocationPackagesTest, EveryLookPrefabShowsItsPictureAtItsCanvasSize)
{
    // SceneManager is used through static calls, so its state outlasts a test. A failed ASSERT
    // returns before the closing Reset, and this opening one gives the test a fresh start
    // regardless.
    Engine::SceneManager::Reset();
    const json shipped = ReadJsonFile(CONTENT / "packages/shipped.json");
    int looks = 0;
    for (const json& bundle : shipped.at("bundles")) {
        // Bundles without a table read as an empty name and are skipped along with tables outside
        // "location/".
        const std::string table = bundle.value("table", "");
        if (table.rfind("location/", 0) != 0)
            continue;
        SCOPED_TRACE(table);
        Engine::Assets assets;
        ASSERT_TRUE(assets.Mount(std::filesystem::path(QM_BUILD_CONTENT_DIR)
                                 / Norvellan::Core::LocalAssetBundleLoader::GetLocalBundleFileName(
                                     bundle.at("fileName").get<std::string>())));
        // The expected sizes come from the source table while the sprites come from the built
        // package, so a build that altered or dropped a picture shows up as a difference.
        const json rows = ReadJsonFile(CONTENT / "packages" / table).at("rows");
        std::map<std::string, const json*> drawn;
        for (const json& row : rows)
            drawn[row.at("name").get<std::string>()] = &row;
        for (const json& row : rows) {
            // Rows with a "sprite" key are the prefabs to try. The key names another row of the
            // same table, which holds the picture's size.
            if (!row.contains("sprite"))
                continue;
            const std::string name = row.at("name").get<std::string>();
            Engine::GameObject* object = assets.Instantiate(name);
            ASSERT_NE(object, nullptr) << name;
            const auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr) << name;
            ASSERT_NE(renderer->GetSprite(), nullptr) << name;
            // The size is in pixels: a canvas of 250 by 100 must give a sprite of 2.5 by 1 units.
            const json& size = drawn.at(row.at("sprite").get<std::string>())->at("size");
            EXPECT_EQ(renderer->GetSprite()->Size(),
                      (Engine::Vector2{size[0].get<float>() / 100.0f, size[1].get<float>() / 100.0f}))
                << name;
            ++looks;
        }
    }
    // A lower bound, so that a changed table prefix or key can't leave the loops with nothing to
    // compare.
    EXPECT_GE(looks, 20);
    Engine::SceneManager::Reset();
}

// Where no room stands above an outdoor room, inside the camera's bounds,
// the camera's background shows: it must go on from the top of the room's
// painted sky, or the sky has a hard edge along the room's top.
TEST(ShippedLocationPackagesTest, TheBackgroundAboveAnOpenRoomGoesOnFromTheTopOfItsPicture)
{
    Engine::SceneManager::Reset();
    const json shipped = ReadJsonFile(CONTENT / "packages/shipped.json");
    const json* bundle = nullptr;
    for (const json& candidate : shipped.at("bundles"))
        if (candidate.value("table", "") == "location/location-1.json")
            bundle = &candidate;
    ASSERT_NE(bundle, nullptr);
    Engine::Assets assets;
    ASSERT_TRUE(assets.Mount(std::filesystem::path(QM_BUILD_CONTENT_DIR)
                             / Norvellan::Core::LocalAssetBundleLoader::GetLocalBundleFileName(
                                 bundle->at("fileName").get<std::string>())));
    const json rows = ReadJsonFile(CONTENT / "packages" / bundle->at("table").get<std::string>()).at("rows");
    // Both maps point into rows, which has to stay in scope until the end of the test.
    std::map<std::string, const json*> objects;
    std::map<std::string, const json*> pictures;
    for (const json& row : rows) {
        pictures[row.at("name").get<std::string>()] = &row;
        if (row.value("type", "") == "scene" && row.at("name") == "location_1")
            for (const json& root : row.at("roots"))
                CollectObjects(root, "", objects);
    }
    // Gives x and y as written on the object, without adding its parents' positions. Comparing
    // rooms with the camera bounds thus takes Rooms and CameraBounds to share one origin.
    const auto position = [&](const std::string& path) {
        const json& at = objects.at(path)->at("transform").at("position");
        return std::pair{at[0].get<float>(), at[1].get<float>()};
    };
    const float boundsTop = position("CameraBounds/Top").second;

    // A room's edges in scene units, worked out from its position and its backdrop's size, with
    // the table row of that backdrop.
    struct Room {
        std::string name;
        float left, right, bottom, top;
        const json* picture;
    };
    std::vector<Room> rooms;
    for (const json& room : objects.at("Rooms")->at("children")) {
        const std::string name = room.at("name").get<std::string>();
        // The backdrop is the child with a "prefab" key; if there are several, the last one
        // counts.
        const json* backdrop = nullptr;
        for (const json& child : room.at("children"))
            if (child.contains("prefab"))
                backdrop = pictures.at(child.at("prefab").get<std::string>());
        ASSERT_NE(backdrop, nullptr) << name;
        const auto [x, y] = position("Rooms/" + name);
        // Dividing by 200 turns pixels into half the extent in units: a picture 1000 pixels wide
        // covers 10 units, 5 to each side of the room's position.
        const float halfWidth = backdrop->at("size")[0].get<float>() / 200.0f;
        const float halfHeight = backdrop->at("size")[1].get<float>() / 200.0f;
        rooms.push_back({name, x - halfWidth, x + halfWidth, y - halfHeight, y + halfHeight, backdrop});
    }
    std::vector<Engine::Color32> backgrounds;
    // Either camera's background can be what shows above a room, so both colours are held against
    // the picture.
    for (const char* camera : {"Cameras/MainCamera", "Cameras/CutSceneCamera"}) {
        const json* component = Component(*objects.at(camera), "Camera");
        ASSERT_NE(component, nullptr) << camera;
        const json& c = component->at("background");
        backgrounds.push_back(Engine::Color32::From(
            {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()}));
    }

    int open = 0;
    for (const Room& room : rooms) {
        // Covered means that another room's bottom lies on this room's top, within 0.01, and that
        // the two overlap in width. With a room from 0 to 10, one from 8 to 12 covers it, while
        // one from 10 to 20 just touches its side and doesn't. Partial overlap is enough.
        const bool covered = std::any_of(rooms.begin(), rooms.end(), [&](const Room& other) {
            return &other != &room && other.left < room.right && other.right > room.left
                && std::abs(other.bottom - room.top) < 0.01f;
        });
        // A room that reaches the upper camera bound leaves no background to be seen above it.
        if (covered || room.top >= boundsTop - 0.01f)
            continue;
        ++open;
        SCOPED_TRACE(room.name);
        Engine::GameObject* object = assets.Instantiate(room.picture->at("name").get<std::string>());
        ASSERT_NE(object, nullptr);
        const auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->GetSprite());
        const Engine::Sprite& sprite = *renderer->GetSprite();
        // The sprite's area within its texture, which need not start at 0, so the columns and the
        // row below are counted from its corner.
        const Engine::RectInt rect = sprite.TextureRect();
        // The picture's two top corners: sky beside whatever stands in it.
        for (const int x : {rect.x + 1, rect.x + rect.width - 2}) {
            const Engine::Color32 top = sprite.Texture()->GetPixel(x, rect.y);
            // Each colour channel may differ by up to 2: 100 against 102 passes, against 103
            // fails. Alpha is not compared.
            for (const Engine::Color32& background : backgrounds)
                EXPECT_TRUE(std::abs(top.r - background.r) <= 2 && std::abs(top.g - background.g) <= 2
                            && std::abs(top.b - background.b) <= 2)
                    << "column " << x - rect.x << ": picture " << int(top.r) << "," << int(top.g) << ","
                    << int(top.b) << ", background " << int(background.r) << "," << int(background.g) << ","
                    << int(background.b);
        }
    }
    // Keeps the test from passing when no room is found open and no pixel has been compared.
    EXPECT_GE(open, 2) << "the garden and the facade stand below open sky";
    Engine::SceneManager::Reset();
}

// Runs each TEST_P above once for either code, which Library() puts into the file name.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLocationTest, ::testing::Values("en", "de"));

} // namespace ShippedLocationTests
