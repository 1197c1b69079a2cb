/*
 * Turns skeleton JSON text into a SkeletonData, or into an error message prefixed with its source.
 * Parse builds the JSON tree and hands it to a Reader, which fills a fresh SkeletonData that is
 * dropped if a check fails. The Reader takes the atlas, bones, slots, skins and animations in that
 * order, because later sections look up names that earlier ones registered. A failed check throws
 * LoadFailure from whatever depth it occurs at, and Parse catches it. Messages carry a `where`
 * path that grows on the way down, so the bad entry can be found in the data.
 */
#include "skeleton/SkeletonJson.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/Texture.h"

namespace skeleton {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Thrown inside the reader only; Parse turns it into the result's error.
struct LoadFailure {
    // Not derived from std::exception, so it passes the handler that would put "unexpected
    // failure" in front of the message.
    std::string message;
};

// Being noreturn lets functions such as ParseColor and TimelineTypeOf end in a Fail call without
// returning a value.
[[noreturn]] void Fail(std::string message) {
    throw LoadFailure{std::move(message)};
}

// The debug format adds quotes and escapes control characters, so an odd name stays readable in a
// message.
std::string Q(std::string_view s) {
    return fmt::format("{:?}", s);
}

// The pointer leads into the JSON tree and is good only while that tree lives. A key that is
// present with a null value gives a pointer to that null, not nullptr.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

// Only an absent key gives the fallback. An explicit null is an error, because null is not a
// number.
float Number(const Json& object, const char* key, float fallback, const std::string& where) {
    const Json* v = Member(object, key);
    if (!v)
        return fallback;
    if (!v->is_number())
        Fail(fmt::format("{}: {:?} must be a number, not {}", where, key, v->type_name()));
    const double d = v->get<double>();
    // The range is checked on the double, before narrowing to float, so later code gets finite
    // values of at most 1e9 in size.
    if (!std::isfinite(d) || std::fabs(d) > 1e9)
        Fail(fmt::format("{}: {:?} is out of range", where, key));
    return static_cast<float>(d);
}

// Absent (or null when `nullable`) gives nullopt.
std::optional<std::string> OptionalString(const Json& object, const char* key, const std::string& where,
                                          bool nullable = false) {
    const Json* v = Member(object, key);
    if (!v || (nullable && v->is_null()))
        return std::nullopt;
    if (!v->is_string())
        Fail(fmt::format("{}: {:?} must be a string{}, not {}", where, key, nullable ? " or null" : "",
                         v->type_name()));
    return v->get<std::string>();
}

// `where` gives a position such as "bone 3", since the name that would identify the entry is what
// is being read.
std::string RequiredName(const Json& object, const std::string& where) {
    std::optional<std::string> name = OptionalString(object, "name", where);
    if (!name || name->empty())
        Fail(where + ": \"name\" is missing or empty");
    return *name;
}

void RequireObject(const Json& v, const std::string& what) {
    if (!v.is_object())
        Fail(fmt::format("{} must be an object, not {}", what, v.type_name()));
}

// Gives 0 to 15, or -1 for a character that is not a hex digit; 'b' and 'B' both give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

engine::Color ParseColor(const Json& v, const std::string& where) {
    const std::string bad =
        where + ": a colour is \"RRGGBB\" or \"RRGGBBAA\" in hex, or [r, g, b] or [r, g, b, a] from 0 to 1";
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.size() != 6 && s.size() != 8)
            Fail(bad);
        // Alpha starts at 255, so six digits give an opaque colour. "FF8000" fills 255, 128 and 0
        // and leaves the fourth entry alone.
        int bytes[4] = {255, 255, 255, 255};
        // The length is 6 or 8 here, so `i + 1` stays inside the string and `i / 2` runs to 2 or
        // 3.
        for (size_t i = 0; i < s.size(); i += 2) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0)
                Fail(bad);
            bytes[i / 2] = hi * 16 + lo;
        }
        return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // The fourth entry stays 1 when only three numbers are given. Values outside 0 to 1 are
        // refused rather than clamped.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number())
                Fail(bad);
            const double d = v[i].get<double>();
            if (!(d >= 0 && d <= 1))
                Fail(bad);
            c[i] = static_cast<float>(d);
        }
        return {c[0], c[1], c[2], c[3]};
    }
    Fail(bad);
}

// An absent "curve" and "linear" both give the default Curve. The input may have other shapes, and
// those that match no case below reach the Fail at the end.
Curve ParseCurve(const Json& key, const std::string& where) {
    const Json* v = Member(key, "curve");
    Curve curve;
    if (!v)
        return curve;
    if (v->is_string() && *v == "linear")
        return curve;
    if (v->is_string() && *v == "stepped") {
        curve.type = Curve::Type::Stepped;
        return curve;
    }
    if (v->is_array() && v->size() == 4) {
        float p[4];
        bool numbers = true;
        for (size_t i = 0; i < 4; ++i) {
            // Once one entry fails, the short circuit keeps `get<double>` from running on later
            // entries, where a string would make it throw a less helpful error.
            numbers = numbers && (*v)[i].is_number() && std::fabs((*v)[i].get<double>()) <= 1e3;
            p[i] = numbers ? static_cast<float>((*v)[i].get<double>()) : 0;
        }
        // Only cx1 and cx2 (p[0] and p[2]) are held to 0 to 1, which keeps the curve from turning
        // back in time. cy1 and cy2 may overshoot, so [0.3, -0.5, 0.7, 1.5] is accepted.
        if (numbers && p[0] >= 0 && p[0] <= 1 && p[2] >= 0 && p[2] <= 1) {
            curve = {Curve::Type::Bezier, p[0], p[1], p[2], p[3]};
            return curve;
        }
    }
    Fail(where +
         ": \"curve\" is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2] with cx1 and cx2 from 0 to 1");
}

std::string ParseErrorMessage(const Json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
    std::string_view what = e.what();
    // Text without the tag is kept whole.
    if (const size_t end = what.find("] "); what.starts_with("[json.exception") && end != what.npos)
        what.remove_prefix(end + 2);
    return std::string(what);
}

}  // namespace

// Lives for one Read call and fills `data_` in place. A throw can leave `data_` half filled, so
// the caller must discard it on failure.
class SkeletonJson::Reader {
  public:
    Reader(SkeletonData& data, const fs::path& folder, const SkeletonData::TextureLoader& loader,
           std::string_view source)
        : data_(data), folder_(folder), loader_(loader), source_(source) {}

    // The order matters: slots and animations need bone indices, skins need slots and atlas
    // regions, and the closing check needs the skins and animations complete.
    void Read(const Json& root) {
        RequireObject(root, "the top level");
        ReadAtlas(root);
        ReadBones(root);
        ReadSlots(root);
        ReadSkins(root);
        ReadAnimations(root);
        WarnAboutNamesNoSkinHas();
    }

  private:
    // Zero means the size is not known, which happens when the page states none and there is no
    // loader to ask.
    struct PageSize {
        int width = 0, height = 0;
    };

    // A page's "size": [width, height] in pixels.
    PageSize StatedSize(const Json& size, const std::string& where) {
        constexpr int kMax = 16384;
        // Whole numbers are required by JSON type, so 1024.0 is refused although its value is
        // whole.
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
            !size[1].is_number_integer())
            Fail(where + ": \"size\" is [width, height] in whole pixels");
        // Read as 64 bits so the limit is tested before narrowing: 4294967297 would become 1 as a
        // 32-bit int and pass.
        const int64_t w = size[0].get<int64_t>(), h = size[1].get<int64_t>();
        if (w <= 0 || h <= 0 || w > kMax || h > kMax)
            Fail(fmt::format("{}: a size of {}x{} (1 to {} pixels each way)", where, w, h, kMax));
        return {static_cast<int>(w), static_cast<int>(h)};
    }

    // Equal names share one id, so setup poses, skins and animations can be matched by number. An
    // id is the name's position in `attachmentNames_`: with two names stored, the next new one
    // gets 2. The list and the index must therefore grow together, and entries must not be
    // reordered.
    NameId Intern(const std::string& name) {
        if (auto it = data_.attachmentNameIndex_.find(name); it != data_.attachmentNameIndex_.end())
            return it->second;
        const NameId id = static_cast<NameId>(data_.attachmentNames_.size());
        data_.attachmentNames_.push_back(name);
        data_.attachmentNameIndex_.emplace(name, id);
        return id;
    }

    // Each page takes one of three ways. With a loader and a stated size, only the file's presence
    // is checked and the page is left pending. With a loader alone, the texture is loaded at once
    // and gives the size. Without a loader nothing on disk is opened as a picture, and the size is
    // the stated one or stays unknown.
    void ReadAtlas(const Json& root) {
        const Json* atlas = Member(root, "atlas");
        if (!atlas)
            return;
        if (!atlas->is_array())
            Fail("\"atlas\" must be an array of pages");
        for (size_t p = 0; p < atlas->size(); ++p) {
            const Json& page = (*atlas)[p];
            RequireObject(page, fmt::format("atlas page {}", p + 1));
            const std::optional<std::string> file =
                OptionalString(page, "file", fmt::format("atlas page {}", p + 1));
            if (!file)
                Fail(fmt::format("atlas page {}: \"file\" is missing", p + 1));
            const std::string where = "atlas page " + Q(*file);
            // The name is checked before it is joined to the folder and used to reach a file.
            if (std::optional<std::string> why = RefusePath(*file, folder_))
                Fail(where + ": " + *why);

            AtlasPage out{*file, nullptr};
            PageSize size;
            const Json* stated = Member(page, "size");
            if (stated)
                size = StatedSize(*stated, where);
            if (loader_ && stated) {
                // Read now, uploaded at first use: the file must be there, its pixels can wait.
                out.path = folder_ / fs::path(*file);
                // The error_code overload does not throw, so a file that cannot be queried is
                // reported like a missing one.
                if (std::error_code ec; !fs::is_regular_file(out.path, ec))
                    Fail(fmt::format("{}: no picture at {:?}", where, out.path.generic_string()));
                out.width = size.width;
                out.height = size.height;
                out.pending = true;
            } else if (loader_) {
                // Without a stated size the texture has to be loaded now, because the region
                // bounds below and the attachment quads need its width and height.
                const fs::path full = folder_ / fs::path(*file);
                out.texture = loader_(full);
                if (!out.texture)
                    Fail(fmt::format("{}: no texture could be loaded from {:?}", where,
                                     full.generic_string()));
                size = {out.texture->Width(), out.texture->Height()};
            }
            // A pending page has no texture yet, so the data keeps the loader for use after this
            // Reader is gone.
            if (out.pending)
                data_.pageLoader_ = loader_;
            // Taken before the push, so it is the new page's position. `pages_` and `pageSizes_`
            // grow together and this index serves both.
            const int pageIndex = static_cast<int>(data_.pages_.size());
            data_.pages_.push_back(std::move(out));
            pageSizes_.push_back(size);

            const Json* regions = Member(page, "regions");
            if (!regions)
                Fail(where + ": \"regions\" is missing");
            RequireObject(*regions, where + " \"regions\"");
            for (const auto& [name, r] : regions->items()) {
                const std::string rw = where + " region " + Q(name);
                if (name.empty())
                    Fail(where + ": a region has an empty name");
                if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() ||
                    !r[2].is_number() || !r[3].is_number())
                    Fail(rw + ": a region is [x, y, width, height] in pixels");
                const engine::Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                        r[3].get<float>()};
                // Written as a negated whole so that a NaN, which fails every comparison, is
                // refused too. The 1e6 limit also holds for pages of unknown size.
                if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.xMax() < 1e6f &&
                      rect.yMax() < 1e6f))
                    Fail(rw + ": needs x and y of 0 or more and a positive width and height");
                // Skipped while the size is unknown. Touching the edge is allowed: on a 1024 pixel
                // wide page, x 960 with width 64 ends at 1024 and passes, while x 961 fails.
                if (size.width > 0 && (rect.xMax() > static_cast<float>(size.width) ||
                                       rect.yMax() > static_cast<float>(size.height)))
                    Fail(fmt::format("{}: {}x{} at {},{} lies outside the {}x{} page", rw, rect.width,
                                     rect.height, rect.x, rect.y, size.width, size.height));
                // Names must be unique across all pages, not just within one, because attachments
                // look a region up by name alone.
                if (data_.regionIndex_.contains(name))
                    Fail(rw + ": another region has that name");
                data_.regionIndex_.emplace(name, static_cast<int>(data_.regions_.size()));
                data_.regions_.push_back({name, pageIndex, rect});
            }
        }
    }

    // Bones are required, unlike the other sections, which may be absent.
    void ReadBones(const Json& root) {
        const Json* bones = Member(root, "bones");
        if (!bones || !bones->is_array() || bones->empty())
            Fail("\"bones\" must be an array holding at least the root bone");
        for (size_t i = 0; i < bones->size(); ++i) {
            const Json& b = (*bones)[i];
            RequireObject(b, fmt::format("bone {}", i + 1));
            BoneData bone;
            bone.name = RequiredName(b, fmt::format("bone {}", i + 1));
            const std::string where = "bone " + Q(bone.name);
            if (data_.boneIndex_.contains(bone.name))
                Fail(where + ": another bone has that name");
            // Only bones already read can be found, so a parent's index is lower than its child's.
            // That rules out cycles, and a bone that names itself as parent fails as unknown. A
            // null or absent parent leaves the default.
            if (std::optional<std::string> parent = OptionalString(b, "parent", where, true)) {
                bone.parent = data_.FindBoneIndex(*parent);
                if (bone.parent < 0)
                    Fail(where + ": unknown parent " + Q(*parent) +
                         " (parents are listed before their children)");
            }
            bone.index = static_cast<int>(i);
            bone.x = Number(b, "x", 0, where);
            bone.y = Number(b, "y", 0, where);
            bone.rotation = Number(b, "rotation", 0, where);
            bone.scaleX = Number(b, "scaleX", 1, where);
            bone.scaleY = Number(b, "scaleY", 1, where);
            // Must come before the push: the move may empty `bone.name`, and the index would then
            // hold the wrong key.
            data_.boneIndex_.emplace(bone.name, bone.index);
            data_.bones_.push_back(std::move(bone));
        }
    }

    // Array order is draw order, so a slot's index is also its place in that order.
    void ReadSlots(const Json& root) {
        const Json* slots = Member(root, "slots");
        if (!slots)
            return;
        if (!slots->is_array())
            Fail("\"slots\" must be an array, in draw order");
        for (size_t i = 0; i < slots->size(); ++i) {
            const Json& s = (*slots)[i];
            RequireObject(s, fmt::format("slot {}", i + 1));
            SlotData slot;
            slot.name = RequiredName(s, fmt::format("slot {}", i + 1));
            const std::string where = "slot " + Q(slot.name);
            if (data_.slotIndex_.contains(slot.name))
                Fail(where + ": another slot has that name");
            const std::optional<std::string> bone = OptionalString(s, "bone", where);
            if (!bone)
                Fail(where + ": \"bone\" is missing");
            slot.bone = data_.FindBoneIndex(*bone);
            if (slot.bone < 0)
                Fail(where + ": unknown bone " + Q(*bone));
            if (const Json* color = Member(s, "color"))
                slot.color = ParseColor(*color, where);
            // Null, an empty string and an absent key all leave the slot's default attachment. The
            // name need not exist in a skin yet, as skins are read later.
            if (std::optional<std::string> attachment = OptionalString(s, "attachment", where, true);
                attachment && !attachment->empty())
                slot.attachment = Intern(*attachment);
            slot.index = static_cast<int>(i);
            // Registers the name before the move below takes it out of `slot`.
            data_.slotIndex_.emplace(slot.name, slot.index);
            data_.slots_.push_back(std::move(slot));
        }
    }

    // The JSON nests skin, slot, attachment name. The slot is turned into an index here, and the
    // skin stores pointers to attachments that `data_.attachments_` owns.
    void ReadSkins(const Json& root) {
        const Json* skins = Member(root, "skins");
        if (!skins)
            return;
        RequireObject(*skins, "\"skins\"");
        for (const auto& [skinName, slots] : skins->items()) {
            const std::string where = "skin " + Q(skinName);
            if (skinName.empty())
                Fail("a skin has an empty name");
            RequireObject(slots, where);
            Skin skin(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                const int slot = data_.FindSlotIndex(slotName);
                if (slot < 0)
                    Fail(where + ": unknown slot " + Q(slotName));
                const std::string sw = where + " slot " + Q(slotName);
                RequireObject(attachments, sw);
                for (const auto& [name, a] : attachments.items()) {
                    if (name.empty())
                        Fail(sw + ": an attachment has an empty name");
                    skin.SetAttachment(slot, ReadAttachment(name, a, sw));
                }
            }
            // The size before the push is the index the new skin will get; the default skin below
            // relies on the same.
            data_.skinIndex_.emplace(skinName, static_cast<int>(data_.skins_.size()));
            if (skinName == "default")
                data_.defaultSkin_ = static_cast<int>(data_.skins_.size());
            data_.skins_.push_back(std::move(skin));
        }
    }

    // Returns a pointer that `data_` owns; the caller must not delete it. A missing "type" counts
    // as "region".
    Attachment* ReadAttachment(const std::string& name, const Json& a, const std::string& slotWhere) {
        const std::string where = slotWhere + " attachment " + Q(name);
        RequireObject(a, where);
        if (std::optional<std::string> type = OptionalString(a, "type", where); type && *type != "region") {
            if (*type == "mesh")
                Fail(where + ": mesh attachments are not supported; use a region attachment");
            Fail(where + ": unknown type " + Q(*type) + " (only \"region\")");
        }
        // The region defaults to the attachment's own name, so "region" is needed only when they
        // differ, as when two attachments share one picture.
        const std::string regionName = OptionalString(a, "region", where).value_or(name);
        const AtlasRegion* region = data_.FindRegion(regionName);
        if (!region)
            Fail(slotWhere + ": region " + Q(regionName) + " not in any atlas page");

        auto attachment = std::make_unique<RegionAttachment>();
        attachment->name = name;
        attachment->nameId = Intern(name);
        attachment->page = region->page;
        attachment->region = region->rect;
        attachment->x = Number(a, "x", 0, where);
        attachment->y = Number(a, "y", 0, where);
        attachment->rotation = Number(a, "rotation", 0, where);
        attachment->scaleX = Number(a, "scaleX", 1, where);
        attachment->scaleY = Number(a, "scaleY", 1, where);
        // Width and height default to the region's pixel size, so a 64x32 region is drawn at 64x32
        // before scaling unless the data says otherwise.
        attachment->width = Number(a, "width", region->rect.width, where);
        attachment->height = Number(a, "height", region->rect.height, where);
        if (const Json* color = Member(a, "color"))
            attachment->color = ParseColor(*color, where);
        // `region->page` was checked into range when the atlas was read. The size is 0x0 if the
        // page's size is unknown.
        const PageSize& size = pageSizes_[region->page];
        attachment->UpdateQuad(size.width, size.height);
        data_.attachments_.push_back(std::move(attachment));
        // The attachment sits in its own heap allocation, so this pointer stays good when the
        // vector grows and moves its owners.
        return data_.attachments_.back().get();
    }

    // The JSON nests animation, part, target, timeline kind. Each kind with at least one key
    // becomes one Timeline, and the nesting is flattened into a single list.
    void ReadAnimations(const Json& root) {
        const Json* animations = Member(root, "animations");
        if (!animations)
            return;
        RequireObject(*animations, "\"animations\"");
        for (const auto& [animationName, parts] : animations->items()) {
            const std::string where = "animation " + Q(animationName);
            if (animationName.empty())
                Fail("an animation has an empty name");
            RequireObject(parts, where);
            Animation animation;
            animation.name = animationName;
            for (const auto& [part, targets] : parts.items()) {
                const bool bones = part == "bones";
                if (!bones && part != "slots")
                    Fail(where + ": unknown part " + Q(part) + " (\"bones\" or \"slots\")");
                RequireObject(targets, where + " " + Q(part));
                for (const auto& [targetName, timelines] : targets.items()) {
                    // Bones and slots have separate index spaces, so a target number means nothing
                    // without the timeline's type. A bone and a slot may share a name.
                    const int target =
                        bones ? data_.FindBoneIndex(targetName) : data_.FindSlotIndex(targetName);
                    if (target < 0)
                        Fail(where + (bones ? ": unknown bone " : ": unknown slot ") + Q(targetName));
                    const std::string tw = where + (bones ? " bone " : " slot ") + Q(targetName);
                    RequireObject(timelines, tw);
                    for (const auto& [kind, keys] : timelines.items()) {
                        Timeline timeline;
                        timeline.target = target;
                        timeline.type = TimelineTypeOf(kind, bones, tw);
                        ReadKeys(keys, timeline, tw + " " + kind);
                        // An empty key array is dropped, so `back()` below has an element and
                        // stored timelines hold at least one key.
                        if (timeline.times.empty())
                            continue;
                        // Keys are in time order, so the last one is the latest. Timelines that
                        // end at 0.5 and 1.2 raise the duration to 1.2.
                        animation.duration = std::max(animation.duration, timeline.times.back());
                        animation.timelines.push_back(std::move(timeline));
                    }
                }
            }
            data_.animationIndex_.emplace(animationName, static_cast<int>(data_.animations_.size()));
            data_.animations_.push_back(std::move(animation));
        }
    }

    // The kinds depend on the target: "rotate" under a slot is refused just as "color" under a
    // bone is.
    static TimelineType TimelineTypeOf(const std::string& kind, bool bone, const std::string& where) {
        if (bone) {
            if (kind == "rotate")
                return TimelineType::Rotate;
            if (kind == "translate")
                return TimelineType::Translate;
            if (kind == "scale")
                return TimelineType::Scale;
            Fail(where + ": unknown timeline " + Q(kind) + " (\"rotate\", \"translate\" or \"scale\")");
        }
        if (kind == "color")
            return TimelineType::Color;
        if (kind == "attachment")
            return TimelineType::Attachment;
        Fail(where + ": unknown timeline " + Q(kind) + " (\"color\" or \"attachment\")");
    }

    // Fills parallel arrays: one time and one curve per key, and the values laid flat. A key takes
    // one value for Rotate, two for Translate and Scale and four for Color, so the third Translate
    // key is at values[4] and values[5]. Attachment keys go to `names` instead, one per key. Each
    // case must push its exact count or later keys shift.
    void ReadKeys(const Json& keys, Timeline& timeline, const std::string& where) {
        if (!keys.is_array())
            Fail(where + " must be an array of keys");
        for (size_t k = 0; k < keys.size(); ++k) {
            const Json& key = keys[k];
            const std::string kw = fmt::format("{} key {}", where, k + 1);
            RequireObject(key, kw);
            const float time = Number(key, "time", 0, kw);
            if (time < 0)
                Fail(kw + ": \"time\" must not be negative");
            // Equal times are allowed, which permits a jump at one instant. A key without "time"
            // counts as 0, so it fails after a key at 0.5.
            if (!timeline.times.empty() && time < timeline.times.back())
                Fail(fmt::format("{}: time {} comes before the previous key's {}", kw, time,
                                 timeline.times.back()));
            timeline.times.push_back(time);
            // An attachment swap has nothing to blend, so "curve" is not even read there, and a
            // malformed one raises no error.
            timeline.curves.push_back(timeline.type == TimelineType::Attachment ? Curve{}
                                                                                : ParseCurve(key, kw));
            switch (timeline.type) {
                case TimelineType::Rotate:
                    timeline.values.push_back(Number(key, "angle", 0, kw));
                    break;
                case TimelineType::Translate:
                    timeline.values.push_back(Number(key, "x", 0, kw));
                    timeline.values.push_back(Number(key, "y", 0, kw));
                    break;
                case TimelineType::Scale:
                    // A missing scale axis defaults to 1, not 0 as for translation, so leaving out
                    // "y" does not flatten the bone.
                    timeline.values.push_back(Number(key, "x", 1, kw));
                    timeline.values.push_back(Number(key, "y", 1, kw));
                    break;
                case TimelineType::Color: {
                    const Json* color = Member(key, "color");
                    if (!color)
                        Fail(kw + ": \"color\" is missing");
                    const engine::Color c = ParseColor(*color, kw);
                    timeline.values.insert(timeline.values.end(), {c.r, c.g, c.b, c.a});
                    break;
                }
                case TimelineType::Attachment: {
                    // An absent name is told apart from null, so a forgotten key is an error
                    // rather than a hidden slot.
                    if (!Member(key, "name"))
                        Fail(kw + ": \"name\" is missing (null hides the slot)");
                    const std::optional<std::string> name = OptionalString(key, "name", kw, true);
                    // Null and an empty string both store kNoName, which keeps `names` in step
                    // with `times`.
                    timeline.names.push_back(name && !name->empty() ? Intern(*name) : kNoName);
                    break;
                }
            }
        }
    }

    // Legal (a part skin may be missing from the build) but usually a typo, so it is logged.
    void WarnAboutNamesNoSkinHas() const {
        // Holds the slot and name pairs of all skins together. A name that exists only under
        // another slot still gets a warning.
        std::unordered_set<uint64_t> keys;
        for (const Skin& skin : data_.skins_) {
            for (const Skin::Entry& e : skin.Entries()) keys.insert(e.key);
        }
        auto check = [&](int slot, NameId name, std::string_view what) {
            // Runs once per use, so a name missing in three keys is logged three times.
            if (name != kNoName && !keys.contains(Skin::KeyOf(slot, name)))
                spdlog::warn("{}: {}: attachment {:?} of slot {:?} is in no skin", source_, what,
                             data_.AttachmentName(name), data_.slots_[slot].name);
        };
        for (const SlotData& slot : data_.slots_) check(slot.index, slot.attachment, "setup pose");
        for (const Animation& animation : data_.animations_) {
            for (const Timeline& t : animation.timelines) {
                // Only attachment timelines pass, so `t.target` is a slot index when it reaches
                // `check`.
                if (t.type != TimelineType::Attachment)
                    continue;
                for (NameId name : t.names) check(t.target, name, "animation " + Q(animation.name));
            }
        }
    }

    // The references and the view belong to the caller and must outlive the Reader.
    SkeletonData& data_;
    const fs::path& folder_;
    const SkeletonData::TextureLoader& loader_;
    std::string_view source_;
    // One entry per entry of `data_.pages_`, needed only while reading.
    std::vector<PageSize> pageSizes_;
};

SkeletonData::LoadResult SkeletonJson::Parse(std::string_view text, const fs::path& folder,
                                             const SkeletonData::TextureLoader& loader,
                                             std::string_view source) {
    // A failure result is built from scratch, so no partly read data can travel with the error.
    auto failure = [&](std::string_view message) {
        SkeletonData::LoadResult result;
        result.error = fmt::format("{}: {}", source, message);
        return result;
    };
    try {
        Json root;
        try {
            // Only syntax errors are caught at this level. A number too large for a double, such
            // as 1e999, throws a different JSON exception and ends in the std::exception handler
            // below.
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& e) {
            return failure(ParseErrorMessage(e));
        }
        auto data = std::make_shared<SkeletonData>();
        // The temporary Reader ends with this statement, so its references to `*data`, `folder`
        // and `loader` do not outlast their targets.
        Reader(*data, folder, loader, source).Read(root);
        return {std::move(data), {}};
    } catch (const LoadFailure& f) {
        return failure(f.message);
    } catch (const std::exception& e) {
        return failure(std::string("unexpected failure: ") + e.what());
    } catch (...) {
        // A loader supplied by the caller may throw a type of its own, and this keeps it from
        // escaping.
        return failure("unexpected failure");
    }
}

// Tests the text of the name first, then asks the file system where the joined path really leads.
// Returns the reason for a refusal.
std::optional<std::string> SkeletonJson::RefusePath(std::string_view file, const fs::path& folder) {
    if (file.empty())
        return "the file name is empty";
    // System calls that take C strings stop at a NUL, so they would open a different name from the
    // one checked here.
    if (file.find('\0') != file.npos)
        return "the file name holds a NUL byte";
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so one name
    // would mean different files.
    if (file.find('\\') != file.npos)
        return "folders are separated by '/', not '\\'";
    const fs::path relative{std::string(file)};
    // Also catches a Windows drive without a slash, as in "C:a.png", which is_absolute would let
    // through.
    if (relative.has_root_path())
        return "an absolute path leaves the skeleton's folder";
    // Compares whole components, so "a..b.png" passes while "img/../a.png" is refused even though
    // it would stay inside.
    for (const fs::path& part : relative) {
        if (part == "..")
            return "\"..\" leaves the skeleton's folder";
    }
    if (!relative.has_filename())
        return "it names a folder, not a file";
    // A link inside the folder may still lead out of it.
    std::error_code ec;
    // An empty folder means the current one. The weak form resolves links in the part that exists
    // and accepts a tail that does not.
    const fs::path root = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return std::nullopt;
    const fs::path full = fs::weakly_canonical(root / relative, ec);
    if (ec)
        return std::nullopt;
    // With root /data/hero, /data/hero/img/a.png gives img/a.png and passes, while a link to
    // /data/other/a.png gives ../other/a.png and is refused. The result is empty when no relative
    // path exists.
    const fs::path inside = full.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..")
        return "it leads out of the skeleton's folder through a link";
    return std::nullopt;
}

}  // namespace skeleton
