package org.DozyWren.Structs;

/** A completed purchase. The game reads the fields by name. */
public final class Payment {
    public String UserID;
    public String Receipt;
    public String ProductId;
    public String PurchaseToken;
}
