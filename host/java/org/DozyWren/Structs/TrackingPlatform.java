package org.DozyWren.Structs;

/** The store and the platform, as analytics names them. The game reads the fields by name. */
public final class TrackingPlatform {
    public String PaymentSystem;
    public String PlatformTag;
}
