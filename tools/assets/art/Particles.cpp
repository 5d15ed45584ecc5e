#include "bundle/Asset.h"
#include "support/Colour.h"
#include "support/Text.h"

namespace assets {
namespace {

using Settings = std::map<std::string, double>;

// An endless, additive emitter of motionless particles.
const Settings kDefaults = {
    {"emitterType", 0},
    {"duration", -1},
    {"maxParticles", 50},
    {"particleLifespan", 1},
    {"particleLifespanVariance", 0},
    {"angle", 90},
    {"angleVariance", 0},
    {"speed", 0},
    {"speedVariance", 0},
    {"gravityx", 0},
    {"gravityy", 0},
    {"radialAcceleration", 0},
    {"radialAccelVariance", 0},
    {"tangentialAcceleration", 0},
    {"tangentialAccelVariance", 0},
    {"sourcePositionx", 0},
    {"sourcePositiony", 0},
    {"sourcePositionVariancex", 0},
    {"sourcePositionVariancey", 0},
    {"startParticleSize", 32},
    {"startParticleSizeVariance", 0},
    {"finishParticleSize", 32},
    {"finishParticleSizeVariance", 0},
    {"rotationStart", 0},
    {"rotationStartVariance", 0},
    {"rotationEnd", 0},
    {"rotationEndVariance", 0},
    {"maxRadius", 0},
    {"maxRadiusVariance", 0},
    {"minRadius", 0},
    {"rotatePerSecond", 0},
    {"rotatePerSecondVariance", 0},
    {"blendFuncSource", 1},
    {"blendFuncDestination", 1},
};

// Written as one colour in a source, and as four numbers in the property list.
const std::map<std::string, std::string> kDefaultColours = {{"startColor", "#ffff"},
                                                            {"startColorVariance", "#0000"},
                                                            {"finishColor", "#fff0"},
                                                            {"finishColorVariance", "#0000"}};

Settings ReadSettings(const Element& particles) {
    Settings settings = kDefaults;
    for (const auto& [name, value] : particles.attributes) {
        if (name == "name" || name == "w" || name == "h" || kDefaultColours.contains(name)) continue;
        if (!settings.contains(name)) particles.Fail("particles have no setting '" + name + "'");
        settings[name] = particles.Number(name);
    }
    for (const auto& [name, fallback] : kDefaultColours) {
        const auto [red, green, blue, alpha] = ToColour(particles.Get(name, fallback));
        settings.insert({{name + "Red", red},
                         {name + "Green", green},
                         {name + "Blue", blue},
                         {name + "Alpha", alpha}});
    }
    return settings;
}

std::string PropertyList(const Settings& settings, const std::string& texture) {
    Element dictionary{"dict"};
    const auto add = [&](const std::string& key, const char* type, const std::string& value) {
        dictionary.children.push_back({"key", {}, {TextElement(key)}});
        dictionary.children.push_back({type, {}, {TextElement(value)}});
        dictionary.children.push_back(TextElement("\n"));
    };
    for (const auto& [key, number] : settings) add(key, "real", ToText(number));
    add("textureFileName", "string", texture);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           Element{"plist", {{"version", "1.0"}}, {dictionary}}.ToXml();
}

}  // namespace

Asset ReadParticles(const Element& particles, const Library& library) {
    const std::string name = particles.Get("name");
    const std::string plist = PropertyList(ReadSettings(particles), name + ".png");
    return {particles.place,
            plist,
            {Drawing(particles, library, Drawing::Margins::Keep)},
            [name, plist](const Asset::Drawings& texture, const Cache& cache) {
                return Files{{name + ".plist", plist},
                             {name + ".png", texture[0].Render(cache).bitmap.Png()}};
            }};
}

}  // namespace assets
