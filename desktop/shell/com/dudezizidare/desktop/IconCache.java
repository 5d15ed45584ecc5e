package com.dudezizidare.desktop;

import java.io.IOException;
import java.net.URL;

/** The machines' icons, each kept under its own file name and fetched again for a new version. */
public final class IconCache {
    private final Folder folder;
    private final KeyValueStore versions;

    IconCache(Folder folder, KeyValueStore versions) {
        this.folder = folder;
        this.versions = versions;
    }

    /** The icon's full path. When a new version cannot be had, the old one will do. */
    public String pathOf(String address, String version) throws IOException {
        String remotePath = new URL(address).getPath();
        String name = remotePath.substring(remotePath.lastIndexOf('/') + 1);
        if (!folder.holdsFile(name)) {
            download(address, name, version);
        } else if (!version.equals(versions.get(name, null))) {
            try {
                download(address, name, version);
            } catch (IOException failure) {
                Host.logFailure("shell: keeping the old icon: " + failure.getMessage());
            }
        }
        return folder.resolve(name).toString();
    }

    private void download(String address, String name, String version) throws IOException {
        folder.write(name, Web.fetch(address));
        versions.put(name, version);
    }
}
